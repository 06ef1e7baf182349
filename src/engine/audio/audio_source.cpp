/*
 * Tracks playback by the unscaled clock alone, without asking the device. Play, Pause, Stop and
 * SetTime change the state, the start time and the play count, and Audio reads these to drive the
 * voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/content/schema.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Custom("group",
                [](AudioSource& source, const Value& value) {
                    const auto name = value.As<std::string>();
                    source.group = Mixer::FindGroup(name);
                    if (!source.group) value.FailMissing("mixer group", name);
                })
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatial", &AudioSource::spatial)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    Audio::Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Remove(*this);
}

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !GetObject().IsActive()) return;
    const bool isResuming = state == State::PAUSED && playing == clip;
    // While paused, startTime holds the seconds already played. Paused after 3 seconds and resumed
    // at 50, it becomes 47, as if the clip had run without a break.
    startTime = Time::UnscaledNow() - (isResuming ? startTime : 0);
    if (!isResuming) {
        ++playCount;
        startOffset = 0;
    }
    playing = clip;
    state = State::PLAYING;
}

void AudioSource::SetTime(float seconds) {
    if (!IsPlaying()) return;
    startOffset = Clamp(seconds, 0.f, playing->seconds);
    startTime = Time::UnscaledNow() - startOffset;
    // A raised count makes Audio replace the voice with one that begins at the new offset.
    ++playCount;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::PAUSED;
    startTime = Time::UnscaledNow() - startTime;
}

void AudioSource::Stop() {
    state = State::STOPPED;
}

bool AudioSource::IsPlaying() const {
    // The state stays PLAYING after a clip runs out; only this comparison tells that it has ended.
    return state == State::PLAYING && (loop || Time::UnscaledNow() - startTime < playing->seconds);
}

}  // namespace engine
