#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/animation_state.h"

namespace engine {

/// An animated skeleton in the world. Content sets "skeleton", "skin", "animation", "loop", "attachments" (by slot),
/// "flipX", "timeScale" and "unscaled". The skeleton can be used as soon as the content is read, on a template too.
class SkeletonAnimation : public Renderer {
public:
    static void Describe(Schema<SkeletonAnimation>& schema);

    /// The speed of both tracks.
    float timeScale = 1;
    bool unscaled = false;

    Skeleton& GetSkeleton();
    const SkeletonData& Data() const;
    AnimationState& State();

    /// Advances by `seconds` times `timeScale`, on top of the frame's own advance.
    void Advance(float seconds);
    /// Poses the skeleton from the tracks as they are now.
    void Apply();
    /// Where a bone is in the world.
    Vec3 BonePosition(std::string_view bone);

    Box Bounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnAnimate() override;
};

}  // namespace engine
