#pragma once

#include "engine/skeleton/animation_state.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An animated skeleton in a canvas, standing on its widget's pivot, 72 layout pixels to the unit. Content sets the
/// same fields as on a `SkeletonAnimation`.
class SkeletonGraphic : public Graphic {
public:
    static void Describe(Schema<SkeletonGraphic>& schema);

    float timeScale = 1;
    bool unscaled = false;

    /// Becomes a fresh skeleton of this kind, with empty tracks.
    void SetData(const SkeletonData& data);
    Skeleton& GetSkeleton();
    const SkeletonData& Data() const;
    AnimationState& State();

    void Draw(Painter& painter, const Affine& toScreen, Color tint) override;

protected:
    void OnAnimate() override;
};

}  // namespace engine
