/*
 * Plays one clip through one OpenAL source, either from a buffer kept for all voices of that clip
 * or from a queue of four that is refilled from the file. The constructor only prepares the sound;
 * Update starts it and keeps the queue full. FreeBuffers must wait until the voices are gone,
 * since a buffer in use cannot be deleted.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <sndfile.h>

#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float LONGEST_KEPT_SECONDS = 10;
constexpr long STREAM_FRAMES = 16384;

std::map<const AudioClip*, ALuint> keptBuffers;

ALint Query(ALuint source, ALenum what) {
    ALint answer = 0;
    alGetSourcei(source, what, &answer);
    return answer;
}

}  // namespace

Voice::Voice(const AudioClip& clip, bool loop, float startSeconds)
    : isLooped(loop), isStreamed(clip.seconds > LONGEST_KEPT_SECONDS) {
    alGenSources(1, &source);
    // The position is relative to the listener and distance has no effect, so loudness comes from
    // Place alone.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);

    SF_INFO info{};
    // Streamed clips never enter this map, so their file is opened for every voice.
    if (!keptBuffers.contains(&clip)) {
        file = sf_open(clip.file.c_str(), SFM_READ, &info);
        if (!file) {
            Log::Error("The sound {} cannot be read: {}", clip.file, sf_strerror(nullptr));
            return;
        }
        channels = info.channels;
        rate = info.samplerate;
    }
    if (isStreamed) {
        // The seek counts frames: 2.5 seconds at 44100 is frame 110250.
        sf_seek(file, static_cast<sf_count_t>(startSeconds * static_cast<float>(rate)), SEEK_SET);
        alGenBuffers(streamBuffers.size(), streamBuffers.data());
        for (const ALuint buffer : streamBuffers) {
            if (Fill(buffer, STREAM_FRAMES)) alSourceQueueBuffers(source, 1, &buffer);
        }
        return;
    }
    ALuint& buffer = keptBuffers[&clip];
    // An open file here means that the clip was not kept yet and its new buffer is still empty.
    if (file) {
        alGenBuffers(1, &buffer);
        Fill(buffer, info.frames);
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Only kept clips loop in OpenAL; for a stream, Fill goes back to the file's start.
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

Voice::~Voice() {
    // The source goes first, to release the buffers queued on it.
    alDeleteSources(1, &source);
    if (isStreamed) alDeleteBuffers(streamBuffers.size(), streamBuffers.data());
    if (file) sf_close(file);
}

bool Voice::Fill(unsigned buffer, long frames) {
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    sf_count_t read = sf_readf_short(file, samples.data(), frames);
    // A loop's seam falls inside a buffer: with 5000 frames left of 16384, the other 11384 come
    // from the beginning.
    if (read < frames && isLooped && sf_seek(file, 0, SEEK_SET) == 0) {
        read += sf_readf_short(file, samples.data() + read * channels, frames - read);
    }
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(read * channels * sizeof(short)), rate);
    return read > 0;
}

void Voice::Place(float gain, float pan) {
    alSourcef(source, AL_GAIN, gain);
    // The point lies on a unit circle in front of the listener: a pan of 0.6 gives (0.6, 0, -0.8).
    // Beyond 1 the root would have no real value.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void Voice::Update(bool isPaused) {
    bool wasRefilled = false;
    for (ALint played = isStreamed ? Query(source, AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // At the end of the file the buffer stays out of the queue, which then runs empty.
        if (!Fill(buffer, STREAM_FRAMES)) continue;
        alSourceQueueBuffers(source, 1, &buffer);
        wasRefilled = true;
    }
    const ALint state = Query(source, AL_SOURCE_STATE);
    if (isPaused) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && wasRefilled)) {
        // A stream stops when a long frame lets it run dry.
        alSourcePlay(source);
    }
}

void Voice::FreeBuffers() {
    for (const auto& [clip, buffer] : keptBuffers) alDeleteBuffers(1, &buffer);
    keptBuffers.clear();
}

}  // namespace engine
