// How long scenes take to open, and what they leave in memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "bench/bench.h"
#include "match/game.h"
#include "screens/loading_screen.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// What a player would wait for the first picture in which the condition holds.
double SecondsUntil(const std::function<bool()>& condition) {
    const Clock::time_point start = Clock::now();
    while (!condition()) Bench::Get().RunFrameInRealTime();
    // The condition is tested between frames, so the time includes drawing and presenting the
    // frame that made it true.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Skips word by word to the label, which must include its colon, and reads the number after it:
// 2048 kB gives 2. A label that isn't found gives 0.
double Megabytes(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != statusField) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void StartToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        Scene::Load(app::Session::FIRST_SCENE);
        // The window and the save were opened before any benchmark ran, so that time is added by
        // hand; it happens once in a process, hence the single iteration.
        state.SetIterationTime(Bench::Get().SecondsToOpen() + SecondsUntil([] { return Scene::Name() == "MainMenu"; }));
    }
}

void LoadBattle(benchmark::State& state) {
    // Or the lateness of whatever came before would count towards the loading screen's least time.
    const float settled = Time::UnscaledNow() + 3;
    SecondsUntil([settled] { return Time::UnscaledNow() > settled; });
    for (auto _ : state) {
        Game::levelToLoad = "Level3";
        LoadingScreen::LoadLevel("Game");
        state.SetIterationTime(SecondsUntil([] { return !LoadingScreen::IsShowing(); }));
    }
}

void HundredSceneChanges(benchmark::State& state) {
    const auto tour = [] {
        for (const char* scene : {"MainMenu", "PlayMenu", "GameGuide", "Achievements", "Tournament", "EndOfDeads",
                                  "Map", "Armory", "Shop", "Game"})
            Bench::Get().GoTo(scene, true);
    };
    Game::levelToLoad = "Level3";
    // Two untimed rounds come first, so that what the scenes load once and keep is already in
    // MB_before and doesn't look like growth.
    tour();
    tour();
    state.counters["MB_before"] = Megabytes("VmRSS:");
    for (auto _ : state) tour();
    state.counters["MB_after"] = Megabytes("VmRSS:");
    // The peak is that of the whole process, so benchmarks run earlier can have set it.
    state.counters["MB_peak"] = Megabytes("VmHWM:");
}

BENCHMARK(StartToMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBattle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Ten rounds of ten scenes make the hundred.
BENCHMARK(HundredSceneChanges)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
