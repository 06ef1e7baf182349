#pragma once

#include "common/prelude.h"

namespace game {

/// Darkens a sky by sliding and stretching its gradient.
class SunSetAnimator : public Behaviour {
public:
    static void Describe(Schema<SunSetAnimator>& schema);

    float animationLengthInSeconds = 0;
    float goalOffsetY = 0, goalYScale = 1;
    float initialOffsetY = 0, initialYScale = 1;
    float timePassed = 0;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SpriteRenderer> sky;
};

}  // namespace game
