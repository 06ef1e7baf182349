/*
 * Small behaviours that shift when an animator or audio source starts, so that an animation waits
 * for a frame, for a clip or for a random time, or begins part of the way in. Those that delay an
 * animation mostly do it by disabling the animator in OnEnable and enabling it later.
 * AnimationTimeOffset reuses the repeating wait of its base class and replaces only the step that
 * starts the animation.
 */
#include "screens/presentation/animation_timing.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(AnimateAfterLoad);
ENGINE_REGISTER(AnimationControlledMusic);
ENGINE_REGISTER(AnimationTimeOffsetForAnimations);
ENGINE_REGISTER(AnimationTimeOffset);
ENGINE_REGISTER(GotoRandomAndStop);
ENGINE_REGISTER(AudioSourcePlaybackOffset);

void AnimateAfterLoad::OnEnable() {
    // Done at each enabling, so an object that is hidden and shown again waits again.
    GetComponent<Animator>()->SetEnabled(false);
}

void AnimateAfterLoad::OnFrame() {
    GetComponent<Animator>()->SetEnabled(true);
}

void AnimationControlledMusic::Describe(Schema<AnimationControlledMusic>& schema) {
    schema.Field("backgroundAudio", &AnimationControlledMusic::backgroundAudio)
        .Operation("PlayBackground", &AnimationControlledMusic::PlayBackground);
}

void AnimationControlledMusic::OnFrame() {
    // Clips are read as they play, so one that is set is ready.
    if (hasPlayed || !backgroundAudio->clip) return;
    // Nothing here clears this, so disabling and enabling the object does not start the animation
    // a second time.
    hasPlayed = true;
    GetComponent<Animator>()->Play("ComicSinglePanelAnimation");
}

// Offered as an operation, so that the animation can set off the music at a moment of its own.
void AnimationControlledMusic::PlayBackground() {
    backgroundAudio->Play();
}

void AnimationTimeOffsetForAnimations::Describe(Schema<AnimationTimeOffsetForAnimations>& schema) {
    schema.Field("randomPeriodToWaitFor", &AnimationTimeOffsetForAnimations::randomPeriodToWaitFor)
        .AtLeast(0)
        .Field("constantPeriodToWaitFor", &AnimationTimeOffsetForAnimations::constantPeriodToWaitFor)
        .AtLeast(0);
}

void AnimationTimeOffsetForAnimations::OnEnable() {
    GetComponent<Animator>()->SetEnabled(false);
    Schedule();
}

void AnimationTimeOffsetForAnimations::Schedule() {
    // With a random period of 2 and a constant one of 3, a draw of 0.5 waits for 4.
    const float wait = CosmeticRandom().Value() * randomPeriodToWaitFor + constantPeriodToWaitFor;
    // Each call schedules the next with a fresh wait. The chain ends only when OnDisable cancels
    // the pending call.
    CallAfter("SetAnimation", wait, [this] {
        SetAnimation(*GetComponent<Animator>());
        Schedule();
    });
}

void AnimationTimeOffsetForAnimations::SetAnimation(Animator& animator) {
    // An animator starts over whenever it is enabled.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
}

void AnimationTimeOffset::Describe(Schema<AnimationTimeOffset>& schema) {
    schema.Extends<AnimationTimeOffsetForAnimations>().Field("animation", &AnimationTimeOffset::animation);
}

void AnimationTimeOffset::SetAnimation(Animator& animator) {
    // Needed for the first round, as OnEnable left the animator disabled.
    animator.SetEnabled(true);
    animator.Play(animation);
}

void GotoRandomAndStop::OnStart() {
    Animator& animator = *GetComponent<Animator>();
    animator.Play(animator.CurrentState(), CosmeticRandom().Value());
    // A speed of 0 holds the pose that Play has just jumped to, while the animator itself stays
    // enabled.
    animator.speed = 0;
}

void AudioSourcePlaybackOffset::Describe(Schema<AudioSourcePlaybackOffset>& schema) {
    schema.Field("offset", &AudioSourcePlaybackOffset::offset).AtLeast(0);
}

void AudioSourcePlaybackOffset::OnStart() {
    // Moves only the playback position; an object without an audio source is left alone.
    if (AudioSource* source = GetComponent<AudioSource>()) source->SetTime(offset);
}

}  // namespace game
