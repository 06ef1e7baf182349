/*
 * Gives statues and barricades their bounds, their content checks and the routine that puts them
 * on show. The bounds and Raise use the renderer and collider without testing them, relying on
 * what Check requires.
 */
#include "battle/units/structure.h"

#include "battle/units/health_bar.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "match/game.h"

namespace game {

void Structure::Describe(Schema<Structure>& schema) {
    schema.Extends<Unit>().Field("renderer", &Structure::renderer);
}

void Structure::Check(Problems& problems) const {
    problems.Require(renderer, "renderer is not set");
    problems.Require(GetComponentInChildren<Collider>(), "it needs a collider");
}

Box Structure::RendererBounds() const {
    return renderer->Bounds();
}

Box Structure::ColliderBounds() const {
    return GetComponentInChildren<Collider>()->Bounds();
}

void Structure::Raise() {
    SetEnabled(true);
    renderer->SetEnabled(true);
    renderer->GetObject().SetActive(true);
    Game::SetRenderLayer(renderer->GetObject(), Y());
    // The bar must exist before it is layered; a copy that already has one keeps it.
    if (!healthBar) CreateHealthBar();
    Game::SetRenderLayer(healthBar->GetObject(), Y() - 1);
    healthBar->SetFriendly(IsOnPlayerSide());
}

}  // namespace game
