#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

/// The clocks, in seconds. Inside a physics step `Now` and `Delta` are the step's.
class Time {
public:
    static constexpr float STEP = 0.02f;
    static constexpr float FRAME = 1.f / 60;
    static constexpr float LONGEST_FRAME = 0.1f;

    /// Game time since the program started.
    static float Now() { return now; }
    /// The game time that this frame or step covers.
    static float Delta() { return delta; }
    static float UnscaledNow() { return static_cast<float>(unscaledClock); }
    static float UnscaledDelta() { return unscaledDelta; }
    /// Game time since the scene opened.
    static float SinceSceneLoad() { return std::max(0.f, now - sceneLoadedAt); }
    static float Scale() { return scale; }
    /// Takes effect with the next frame, and stops the remaining steps of this one when it is 0.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }
    static std::int64_t FrameCount() { return frameCount; }

private:
    friend class World;
    static inline double clock = 0, stepClock = 0, unscaledClock = 0;
    static inline float now = 0, delta = 0, unscaledDelta = 0, scale = 1, sceneLoadedAt = 0;
    static inline std::int64_t frameCount = 0;
};

/// The calendar clock, which tests and the driver replace.
class WallClock {
public:
    /// Seconds since 1970-01-01 00:00 UTC.
    static double UtcSeconds();
    /// The same count on the local clock.
    static double LocalSeconds();
    static void SetSource(std::function<double()> utcSeconds);
};

}  // namespace engine
