/*
 * Gives objects their drawing depth through Game::SetRenderLayer: CorrectDepth renews it every
 * frame, while SortingOrder sets it once, after moving the first renderer found to the stage's
 * sorting layer.
 */
#include "match/presentation/depth_sorting.h"

#include "engine/content/schema.h"
#include "engine/render/renderer.h"
#include "match/game.h"

namespace game {

ENGINE_REGISTER(CorrectDepth);
ENGINE_REGISTER(SortingOrder);

void CorrectDepth::Describe(Schema<CorrectDepth>& schema) {
    schema.Field("target", &CorrectDepth::target);
}

void CorrectDepth::OnFrame() {
    Game::SetRenderLayer(GetObject(), target.Get());
}

void SortingOrder::OnStart() {
    if (auto* renderer = GetComponentInChildren<Renderer>()) renderer->sortingLayer = SortingLayer::STAGE;
    Game::SetRenderLayer(GetObject());
}

}  // namespace game
