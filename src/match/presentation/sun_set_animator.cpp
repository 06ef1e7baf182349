/*
 * Moves a sprite's texture window from its initial to its goal offset and scale as scaled game
 * time adds up.
 */
#include "match/presentation/sun_set_animator.h"

#include "engine/content/schema.h"
#include "engine/render/sprite_renderer.h"

namespace game {

ENGINE_REGISTER(SunSetAnimator);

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
    // The zero case jumps straight to the goal instead of dividing by zero. Halfway through, an
    // offset going from 0 to 0.4 stands at 0.2.
    const float progress = animationLengthInSeconds > 0 ? timePassed / animationLengthInSeconds : 1;
    sky->uvOffset = {OFFSET_X, Lerp(initialOffsetY, goalOffsetY, progress)};
    sky->uvScale = {SCALE_X, Lerp(initialYScale, goalYScale, progress)};
}

}  // namespace game
