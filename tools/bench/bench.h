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
    /// Draws the frame and waits until the device has finished it.
    void Draw();
    /// Runs frames until the scene is open and the loading screen has gone.
    void GoTo(const std::string& scene, bool isDrawn);

private:
    static inline Bench* instance = nullptr;
    drive::TemporaryFolder dataFolder;
    engine::Window window;
    app::Session session;
    drive::Player player;
};

}  // namespace bench
