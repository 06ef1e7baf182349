#pragma once

#include <array>

#include "engine/audio/audio_clip.h"

struct sf_private_tag;

namespace engine {

/// One playing of a clip on the device. Short clips are kept in memory; long ones are read as they play.
class Voice {
public:
    Voice(const AudioClip& clip, bool loop, float startSeconds = 0);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// `pan` runs from -1 on the left to 1 on the right.
    void Place(float gain, float pan);
    /// Once a frame: starts, pauses or resumes it, and reads ahead.
    void Update(bool isPaused);

    /// Frees the clips in memory, before the device closes.
    static void FreeBuffers();

private:
    bool Fill(unsigned buffer, long frames);

    unsigned source = 0;
    sf_private_tag* file = nullptr;
    int channels = 1, rate = 0;
    bool isLooped;
    bool isStreamed;
    std::array<unsigned, 4> streamBuffers{};
};

}  // namespace engine
