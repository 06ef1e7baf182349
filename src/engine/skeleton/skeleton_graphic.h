#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An animated skeleton in a canvas, standing on its widget's pivot, 72 layout pixels to the unit. Content sets the
/// same fields as on a `SkeletonAnimation`.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    static void Describe(Schema<SkeletonGraphic>& schema);

    void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
    void Check(Problems& problems) const override { CheckSetup(problems); }

protected:
    void OnAnimate() override { AdvanceByFrame(); }
};

}  // namespace engine
