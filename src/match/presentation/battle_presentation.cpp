/*
 * Holds small behaviours that adjust how a battle looks: animation during a pause, the sky,
 * drawing depth, delayed hiding and the choice of a spear. Those that animate look up their
 * component in OnStart and use it in OnFrame. Hiding and spear choice instead wait for a call from
 * outside.
 */
#include "match/presentation/battle_presentation.h"

#include "engine/content/schema.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"

namespace game {

ENGINE_REGISTER(SkeletonAnimatorWhenGamePaused);
ENGINE_REGISTER(SunSetAnimator);
ENGINE_REGISTER(CorrectDepth);
ENGINE_REGISTER(SetInActiveAfterTimeOnDemand);
ENGINE_REGISTER(SortingOrder);
ENGINE_REGISTER(SpearUpgradePicker);
ENGINE_REGISTER(Rain);

void SkeletonAnimatorWhenGamePaused::OnStart() {
    skeletonAnimation = GetComponent<SkeletonAnimation>();
}

// Unscaled time goes on while the game's own clock stands still, which keeps the skeleton moving
// in a pause.
void SkeletonAnimatorWhenGamePaused::OnFrame() {
    skeletonAnimation->Advance(Time::UnscaledDelta());
}

void SunSetAnimator::Describe(Schema<SunSetAnimator>& schema) {
    schema.Field("animationLengthInSeconds", &SunSetAnimator::animationLengthInSeconds)
        .Field("goalOffsetY", &SunSetAnimator::goalOffsetY)
        .Field("goalYScale", &SunSetAnimator::goalYScale)
        .Field("initialOffsetY", &SunSetAnimator::initialOffsetY)
        .Field("initialYScale", &SunSetAnimator::initialYScale);
}

void SunSetAnimator::OnStart() {
    sky = GetComponent<SpriteRenderer>();
}

void SunSetAnimator::OnFrame() {
    constexpr float OFFSET_X = 0.2f, SCALE_X = 0.5f;
    timePassed += Time::Delta();
    // A length of 0 counts as finished, which avoids a division by zero and shows the goal from
    // the first frame. With a length of 10, 2.5 seconds give a progress of 0.25.
    const float progress = animationLengthInSeconds > 0 ? timePassed / animationLengthInSeconds : 1;
    sky->uvOffset = {OFFSET_X, Lerp(initialOffsetY, goalOffsetY, progress)};
    sky->uvScale = {SCALE_X, Lerp(initialYScale, goalYScale, progress)};
}

void CorrectDepth::Describe(Schema<CorrectDepth>& schema) {
    schema.Field("target", &CorrectDepth::target);
}

// Repeated each frame because the target may move to another depth.
void CorrectDepth::OnFrame() {
    Game::SetRenderLayer(GetObject(), target.Get());
}

void SetInActiveAfterTimeOnDemand::Describe(Schema<SetInActiveAfterTimeOnDemand>& schema) {
    schema.Field("secondsToWait", &SetInActiveAfterTimeOnDemand::secondsToWait);
}

void SetInActiveAfterTimeOnDemand::StartTimer() {
    StartRoutine(DeactivateLater());
}

Routine SetInActiveAfterTimeOnDemand::DeactivateLater() {
    co_await WaitSeconds(secondsToWait);
    GetObject().SetActive(false);
}

// Sets the depth once, at the start, so scenery that moves later keeps its first depth.
void SortingOrder::OnStart() {
    if (auto* renderer = GetComponentInChildren<Renderer>()) renderer->sortingLayer = SortingLayer::STAGE;
    Game::SetRenderLayer(GetObject());
}

void SpearUpgradePicker::Describe(Schema<SpearUpgradePicker>& schema) {
    schema.Field("spears", &SpearUpgradePicker::spears);
}

// The level is an index from 0: with three spears, level 1 shows the second. A level outside the
// list hides them all.
void SpearUpgradePicker::SetSpear(int upgradeLevel) {
    for (int i = 0; i < std::ssize(spears); ++i) spears[i]->SetActive(i == upgradeLevel);
}

}  // namespace game
