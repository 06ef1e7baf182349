#pragma once

#include "app/options.h"
#include "engine/content/needed_name.h"
#include "engine/engine.h"

namespace app {

using engine::operator""_scene;

/// One run of the game: the engine and the platform, wired up as the options say, with no scene open yet.
class Session {
public:
    static constexpr const char* FIRST_SCENE = "Startup"_scene;

    /// Throws `engine::StoreError` when the data folder cannot be used.
    Session(const Options& options, engine::Engine::Sound sound);
    ~Session();

    /// Points the engine at the content.
    static void FindContent(const Options& options);

    void Frame(float seconds) { running->Frame(seconds); }
    void Draw(engine::Painter& painter) { running->Draw(painter); }

private:
    std::optional<engine::Engine> running;
};

}  // namespace app
