/*
 * Builds the one shared run of the game after the arguments have been accepted, and gives the
 * benchmarks access to it through a static pointer. Errors logged along the way turn the exit code
 * into a failure.
 */
#include "bench/bench.h"

#include <benchmark/benchmark.h>

#include "screens/loading_screen.h"

namespace bench {

Bench::Bench()
    : window("varethos-bench", {1280, 720}, engine::Window::Kind::OFFSCREEN),
      session({.dataDir = dataFolder.Path(), .seed = 1}, engine::Engine::Sound::SILENT),
      player(session) {
    instance = this;
    // startTime comes first among the members, so this span covers building the folder, window,
    // session and player.
    timeToOpen = std::chrono::steady_clock::now() - startTime;
}

void Bench::Draw() {
    session.Draw(window.GetPainter());
    window.Finish();
    window.Present();
}

void Bench::RunFrameInRealTime() {
    session.Frame(window.WaitForNextFrame());
    Draw();
}

void Bench::GoTo(const std::string& scene, bool isDrawn) {
    game::LoadingScreen::LoadLevel(scene);
    while (game::LoadingScreen::IsShowing()) {
        player.RunFrames();
        if (isDrawn) Draw();
    }
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const bench::Bench bench;
    benchmark::RunSpecifiedBenchmarks();
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
