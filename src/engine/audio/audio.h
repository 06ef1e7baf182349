#pragma once

#include <span>

namespace engine {

class AudioSource;

/// Makes the device play what the audio sources say. The sources never hear back from it.
class Audio {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// Without a sound device it says so in the log, and the game runs silently.
    static void OpenDevice();
    /// Mixes into memory instead, for `Render`.
    static void OpenLoopback();
    static void Close();

    /// Once a frame.
    static void Update();
    /// The next stereo samples of the loopback's mix.
    static void Render(std::span<float> samples);

private:
    friend class AudioSource;
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
};

}  // namespace engine
