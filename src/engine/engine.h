#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/signal.h"

namespace engine {

class Painter;

/// Brings the engine's parts up, runs them in the order of a frame, and takes them down. One exists at a time.
class Engine {
public:
    enum class Sound { DEVICE, SILENT };

    /// Opens the save in `Paths::data`; throws `StoreError` when that cannot be done.
    Engine(std::uint64_t seed, Sound sound);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object, then commits the save.
    ~Engine();

    /// Everything of one frame but its drawing; `seconds` is the real time since the last one.
    void Frame(float seconds);
    void Draw(Painter& painter);

    /// Raised at the top of each frame, for whatever polls the outside world.
    static Signal<>& FrameBegan();
    static void RequestQuit() { isQuitRequested = true; }
    static bool IsQuitRequested() { return isQuitRequested; }

private:
    static inline bool isQuitRequested = false;
};

}  // namespace engine
