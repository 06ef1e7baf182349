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

/// Keeps its object drawn at the depth of a target, or at its own without one.
class CorrectDepth : public Behaviour {
public:
    static void Describe(Schema<CorrectDepth>& schema);

    Ref<Object> target;

protected:
    void OnFrame() override;
};

/// Deactivates its object some time after it is told to.
class SetInActiveAfterTimeOnDemand : public Behaviour {
public:
    static void Describe(Schema<SetInActiveAfterTimeOnDemand>& schema);

    float secondsToWait = 0;

    void StartTimer();

private:
    Routine DeactivateLater();
};

/// Puts a piece of scenery among the units, at the depth where it stands.
class SortingOrder : public Behaviour {
protected:
    void OnStart() override;
};

/// Shows the spear that goes with an upgrade level.
class SpearUpgradePicker : public Behaviour {
public:
    static void Describe(Schema<SpearUpgradePicker>& schema);

    std::vector<Ref<Object>> spears;

    void SetSpear(int upgradeLevel);
};

/// Marks the rain effect.
class Rain : public Behaviour {};

}  // namespace game
