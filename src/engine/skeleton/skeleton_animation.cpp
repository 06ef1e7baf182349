#include "engine/skeleton/skeleton_animation.h"

#include "engine/render/painter.h"

namespace engine {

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
    if (HasSkeleton()) GetSkeleton().Draw(painter, painter.WorldToScreen() * DrawnLocalToWorld());
}

}  // namespace engine
