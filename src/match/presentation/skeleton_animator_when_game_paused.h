#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps the skeleton on its object moving while the game is paused.
class SkeletonAnimatorWhenGamePaused : public Behaviour {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SkeletonAnimation> skeletonAnimation;
};

}  // namespace game
