/*
 * Draws an animated skeleton as part of a canvas.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/sprite.h"

namespace engine {

ENGINE_REGISTER(SkeletonGraphic);

void SkeletonGraphic::Describe(Schema<SkeletonGraphic>& schema) {
    DescribePlayer(schema.Extends<Graphic>());
}

void SkeletonGraphic::Draw(Painter& painter, const Affine& toScreen, Color tint) {
    // The scaling acts first, turning skeleton units into layout pixels, which `toScreen` then
    // places.
    if (HasSkeleton()) GetSkeleton().Draw(painter, toScreen * Affine::From(Vec2(0), 0, Vec2(PIXELS_PER_UNIT)), tint);
}

}  // namespace engine
