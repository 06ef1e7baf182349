#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace engine {

/// An animated skeleton in the world. Content sets "skeleton", "skin", "animation", "loop", "attachments" (by slot),
/// "flipX", "timeScale" and "unscaled". The skeleton can be used as soon as the content is read, on a template too.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    static void Describe(Schema<SkeletonAnimation>& schema);

    /// Poses the skeleton from the tracks as they are now, dropping whatever was set on it since the last advance.
    void Apply() { Advance(0); }
    /// Where a bone is in the world; the skeleton's origin when there is no such bone.
    Vec3 BonePosition(std::string_view bone);

    Box Bounds() const override;
    void Draw(Painter& painter) override;
    void Check(Problems& problems) const override { CheckSetup(problems); }

protected:
    void OnAnimate() override { AdvanceByFrame(); }
};

}  // namespace engine
