#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Runs frames for a while and returns the loudest sample of the loopback device's mix.
inline float Listen(float seconds, const std::function<void()>& runFrame) {
    using namespace engine;
    std::vector<float> samples(2 * RoundToInt(Audio::LOOPBACK_RATE * Time::FRAME));
    float peak = 0;
    for (int frame = RoundToInt(seconds / Time::FRAME); frame > 0; --frame) {
        runFrame();
        Audio::Render(samples);
        peak = std::max(peak, Peak(samples));
    }
    return peak;
}
