/*
 * Places an animated skeleton in the world: the object's transform carries the skeleton's own
 * units into world units for bone positions and bounds, and a further step to the screen serves
 * drawing.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// Nothing that a skeleton of scale 1 shows lies further than this from its origin, in world units.
constexpr float FURTHEST_REACH = 5;

}  // namespace

ENGINE_REGISTER(SkeletonAnimation);

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema) {
    DescribePlayer(schema.Extends<Renderer>());
}

Vec3 SkeletonAnimation::BonePosition(std::string_view bone) {
    const Bone* found = GetSkeleton().FindBone(bone);
    return {GetObject().LocalToWorld() * (found ? found->SkeletonPosition() : Vec2(0)), Position().z};
}

Box SkeletonAnimation::Bounds() const {
    return GetObject().LocalToWorld() * (HasSkeleton() ? GetSkeleton().Bounds() : Box());
}

void SkeletonAnimation::Draw(Painter& painter) {
    if (!HasSkeleton()) return;
    const Affine toScreen = painter.WorldToScreen() * DrawnLocalToWorld();
    // The box is centred on the skeleton's origin, so at scale 2 it is 20 units wide, 10 to each
    // side. A skeleton whose box misses the screen is not drawn.
    const Box reach = toScreen * Box::Around(Vec2(0), Vec2(2 * FURTHEST_REACH * Data().scale));
    if (reach.Overlaps({Vec2(0), Screen::Size()})) GetSkeleton().Draw(painter, toScreen);
}

}  // namespace engine
