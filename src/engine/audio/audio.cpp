/*
 * Gives each registered source a channel and, on every update, makes that channel's OpenAL voice
 * follow the source's state. Update first tells the mixer which groups are sounding, then creates,
 * places and advances the voices, so their gains belong to the same frame. The device, context and
 * channels are shared by all the functions here. With no context the mixer still advances, but no
 * voice is made.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// How far to one side a sound at the screen's edge is heard, and how many units beyond it halve its volume.
constexpr float EDGE_PAN = 0.45f;
constexpr float HALVING_DISTANCE = 4;

struct Channel {
    AudioSource* source;
    std::unique_ptr<Voice> voice;
    // The source's count when a voice was last made; a different count means a new start.
    int playCount = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Channel> channels;

// Expects the device to be opened already, null if that failed. On failure Close leaves both
// pointers null, which the rest takes as silence.
bool MakeContext(const ALCint* attributes) {
    if (device) context = alcCreateContext(device, attributes);
    if (context && alcMakeContextCurrent(context)) return true;
    Audio::Close();
    return false;
}

void Place(Voice& voice, const AudioSource& source, const MixerGroup& group) {
    float gain = Clamp01(source.volume) * group.Gain();
    float pan = 0;
    if (source.spatial && Camera::Main()) {
        const float offset = source.Position().x - Camera::Main()->Position().x;
        const float halfView = Camera::ViewWidth() / 2;
        pan = EDGE_PAN * Clamp(offset / halfView, -1.f, 1.f);
        // With a view 20 units wide, a sound 14 units to the right is 4 beyond the edge: its pan
        // is 0.45 and its gain is halved. At 5 units the pan is 0.225 and the gain is untouched.
        gain *= std::exp2(-std::max(0.f, std::abs(offset) - halfView) / HALVING_DISTANCE);
    }
    voice.Place(gain, pan);
}

}  // namespace

void Audio::OpenDevice() {
    // The library's own complaints about each sound system that it tries mean nothing to a player.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    device = alcOpenDevice(nullptr);
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (!MakeContext(attributes)) Log::Warning("There is no sound device, so the game runs silently.");
}

void Audio::OpenLoopback() {
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    // Stereo floats match what Render is given to fill.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LOOPBACK_RATE,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    if (!MakeContext(attributes)) Log::Error("The loopback sound device cannot be opened");
}

void Audio::Close() {
    // The order matters. Voices go first, because OpenAL refuses to delete a buffer that a source
    // still uses; buffers need the context current; and the device can close only after its
    // context is destroyed.
    for (Channel& channel : channels) channel.voice.reset();
    if (context) {
        Voice::FreeBuffers();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::Render(std::span<float> samples) {
    // The library counts frames, each of two floats: 1024 samples are 512 frames.
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Audio::Add(AudioSource& source) {
    channels.push_back({&source});
}

void Audio::Remove(AudioSource& source) {
    // Erasing the channel also destroys its voice, which ends the sound.
    std::erase_if(channels, [&source](const Channel& channel) { return channel.source == &source; });
}

void Audio::Update() {
    static const MixerGroup* const defaultGroup = Mixer::FindGroup("Default"_mixerGroup);
    const auto groupOf = [](const AudioSource& source) { return source.group ? source.group : defaultGroup; };
    static std::vector<const MixerGroup*> sounding;
    // The list is static only to reuse its memory, so it must be emptied each time.
    sounding.clear();
    for (const Channel& channel : channels) {
        if (context && channel.source->IsPlaying()) sounding.push_back(groupOf(*channel.source));
    }
    Mixer::Advance(sounding);
    if (!context) return;

    for (Channel& channel : channels) {
        const AudioSource& source = *channel.source;
        if (source.state == AudioSource::State::STOPPED) {
            channel.voice.reset();
            continue;
        }
        // The new count is stored while the old one is compared. Several starts between two
        // updates therefore make one voice, at the latest offset.
        if (std::exchange(channel.playCount, source.playCount) != source.playCount) {
            channel.voice = std::make_unique<Voice>(*source.playing, source.loop, source.startOffset);
        }
        // Close drops the voices but keeps the counts, so a channel may have none until its source
        // starts again.
        if (!channel.voice) continue;
        Place(*channel.voice, source, *groupOf(source));
        channel.voice->Update(source.state == AudioSource::State::PAUSED);
    }
}

}  // namespace engine
