/*
 * Reads the command line, then either checks the content without a window or plays until the
 * engine is asked to quit. Both ways fill in the same options first and end in an exit code. A
 * standard exception from either becomes one line on stderr and a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/session.h"
#include "engine/content/problems.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"

namespace {

int CheckContent(const app::Options& options) {
    app::Session::FindContent(options);
    const std::vector<std::string> problems = engine::Problems::FindAll();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("The content has {} problem{}.\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const app::Options& options, bool isFullScreen) {
    // The window comes first and goes last: without a display the save is left untouched.
    engine::Window window("Varethos", {options.width, options.height},
                          isFullScreen ? engine::Window::Kind::FULL_SCREEN : engine::Window::Kind::WINDOWED);
    app::Session session(options, engine::Engine::Sound::DEVICE);
    // The session's constructor sets `Paths::data` and `Paths::baked`, so the log and the icon can
    // only follow it.
    engine::Log::OpenFile(engine::Paths::data / "varethos.log");
    window.SetIcon(engine::Paths::baked / "art/icon.0.png");
    engine::Scene::Load(app::Session::FIRST_SCENE);

    while (!engine::Engine::IsQuitRequested()) {
        const float seconds = window.WaitForNextFrame();
        window.PollEvents();
        session.Frame(seconds);
        session.Draw(window.GetPainter());
        window.Present();
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Varethos: mine gold, raise an army, topple the statue.", "varethos");
    app::Options options;
    options.DeclareTo(commandLine);
    bool isFullScreen = false;
    bool shouldCheckContent = false;
    commandLine.add_flag("--fullscreen", isFullScreen, "Fill the screen (F11 switches while playing)");
    commandLine.add_flag("--check-content", shouldCheckContent, "Load all content, report its mistakes and exit");
    // The macro returns from `main` by itself after `--help`, `--version` or a bad option, so what
    // follows sees only options that parsed.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return shouldCheckContent ? CheckContent(options) : Play(options, isFullScreen);
    } catch (const std::exception& error) {
        // Unwinding out of `Play` has by now destroyed the session and then the window.
        fmt::print(stderr, "varethos: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
