#pragma once

#include "common/prelude.h"

namespace game {

/// The bar into which the stars of a won match fly. It runs on unscaled time, and only in the battle scene.
class AwardStarsPopup : public Behaviour {
public:
    static constexpr float ANIMATION_LENGTH = 0.3f;

    static inline Ref<AwardStarsPopup> instance;

    Ref<Image> progressBar;
    Ref<Text> progressText;
    Ref<Animator> starAwardedAnimator;
    Ref<Object> starLandingPoint;
    Ref<Object> starPrefab;

    static void Describe(Schema<AwardStarsPopup>& schema);

    /// Opens the bar; when one is open already, removes that instead.
    static void Init(int starsBefore, int amount);
    void LaunchStar();
    void StarArrived();
    void Remove();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartBarAnimation(int fromStars, int addedStars);
    Routine InvokeRealTime(void (AwardStarsPopup::*operation)(), float delay);

    int starsBefore = 0, amount = 0;
    float animationStartTime = 0;
    /// Including those that have landed.
    int currentStars = 0;
};

/// One star on its way to the bar.
class StarEffect : public Behaviour {
public:
    void Init(Object* landingPoint, AwardStarsPopup& popup);

protected:
    void OnFrame() override;

private:
    Ref<AwardStarsPopup> awardStarsPopup;
    Ref<Object> target;
    float timeStarted = 0;
    Vec2 originalPosition{0};
};

}  // namespace game
