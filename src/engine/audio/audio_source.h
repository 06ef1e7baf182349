#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. Whether it is playing follows the clip's length and the unscaled clock, device or not.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip* clip = nullptr;
    /// Content gives the group's name; the default is "Default".
    const MixerGroup* group = nullptr;
    /// Limited to 0..1.
    float volume = 1;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnEnable = false;
    /// Pans and fades with the object's distance from the camera.
    bool spatial = false;
    /// 0 is the most important. It only serves whoever shares out sources.
    int priority = 128;

    /// Goes on after a `Pause`; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// Jumps to a place in the clip, if it is playing.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    enum class State { STOPPED, PLAYING, PAUSED };

    State state = State::STOPPED;
    const AudioClip* playing = nullptr;
    /// The unscaled time at which the clip began, or would have; while paused, the time already played.
    float startTime = 0;
    /// Counts the starts, so that the device notices a new one.
    int playCount = 0;
    /// The place in the clip of the last start.
    float startOffset = 0;
};

}  // namespace engine
