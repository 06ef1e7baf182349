#pragma once

#include "common/prelude.h"

// Each of these decides when the animator or the audio source of its own object plays.

namespace game {

/// Starts the animation one frame after the object appears.
class AnimateAfterLoad : public Behaviour {
protected:
    void OnEnable() override;
    void OnFrame() override;
};

/// Starts a story's animation once, and lets that start its music.
class AnimationControlledMusic : public Behaviour {
public:
    static void Describe(Schema<AnimationControlledMusic>& schema);

    void PlayBackground();

protected:
    void OnFrame() override;

private:
    Ref<AudioSource> backgroundAudio;
    bool hasPlayed = false;
};

/// Holds the animator still, then plays its first state again and again, each time after a random wait.
class AnimationTimeOffsetForAnimations : public Behaviour {
public:
    static void Describe(Schema<AnimationTimeOffsetForAnimations>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
    virtual void SetAnimation(Animator& animator);

private:
    void Schedule();

    float randomPeriodToWaitFor = 0, constantPeriodToWaitFor = 0;
};

/// The same with a named state.
class AnimationTimeOffset : public AnimationTimeOffsetForAnimations {
public:
    static void Describe(Schema<AnimationTimeOffset>& schema);

protected:
    void SetAnimation(Animator& animator) override;

private:
    std::string animation;
};

/// Freezes the animator at a random point of its state.
class GotoRandomAndStop : public Behaviour {
protected:
    void OnStart() override;
};

/// Starts the sound part of the way in.
class AudioSourcePlaybackOffset : public Behaviour {
public:
    static void Describe(Schema<AudioSourcePlaybackOffset>& schema);

protected:
    void OnStart() override;

private:
    float offset = 0;
};

}  // namespace game
