#pragma once

#include <string>

#include "app/session.h"
#include "drive/player.h"
#include "drive/temporary_folder.h"
#include "engine/render/window.h"

namespace bench {

/// The one run of the game that all benchmarks share, since its records are statics.
class Bench {
public:
    Bench();
    static Bench& Get() { return *instance; }

    drive::Player& GetPlayer() { return player; }
    /// What opening the window and the save took.
    double SecondsToOpen() const { return timeToOpen.count(); }
    /// Draws the frame and waits until the device has finished it.
    void Draw();
    /// Waits for, runs and draws one frame, as the game does.
    void RunFrameInRealTime();
    /// Runs frames until the scene is open and the loading screen has gone.
    void GoTo(const std::string& scene, bool isDrawn);

private:
    static inline Bench* instance = nullptr;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    std::chrono::duration<double> timeToOpen;
    drive::TemporaryFolder dataFolder;
    engine::Window window;
    app::Session session;
    drive::Player player;
};

}  // namespace bench
