// Two armies kept at full strength in front of the camera. Each iteration is one frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "bench/bench.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/panels/start_of_game_scroll.h"
#include "progress/endless_deads_data.h"

namespace bench {
namespace {

using namespace game;
using enum UnitType;

/// Long enough for the field to be strewn with the fallen.
constexpr int WARM_UP_FRAMES = 30 * 60;
constexpr int MEASURED_FRAMES = 30 * 60;
constexpr float REINFORCEMENT_DISTANCE = 10;

struct Setup {
    const char* level;
    std::vector<UnitType> playerKinds, computerKinds;
    /// The index of an endless night.
    int night = 0;
};

const std::vector<UnitType> FIRST_KINDS{ZUDIREDUVE, ARCHER, ZUDIREDUVE};
const std::vector<UnitType> ALL_KINDS{ZUDIREDUVE, ARCHER,   VORIDADA, ZUDIREDUVE, ARCHER,
                                      RAZEREVA,   VORIDADA, ARCHER,   GIANT};
const std::vector<UnitType> ALL_UNDEAD{
    ZOMBIE, ZOMBIE_RISER, ZOMBIE_RUNNER, ZOMBIE_THROWER, ZOMBIE_RISER_CRAWLER, ZOMBIE_TANK, ZOMBIE_LEADER,
    ZOMBIE, ZOMBIE_RISER, ZOMBIE_RUNNER, ZOMBIE_THROWER, ZOMBIE_RISER_CRAWLER, ZOMBIE_VOSS, ZOMBIE_TANK_LEADER};

/// Replaces each fallen unit with one of its kind, so that the army keeps its make-up.
void Reinforce(Team& side, const std::vector<UnitType>& kinds, int strength) {
    side.Attack();
    if (side.statue) side.statue->health = side.statue->maxHealth;
    std::map<UnitType, int> wanted;
    for (int i = 0; i < strength; ++i) ++wanted[kinds[i % kinds.size()]];
    const float x = -REINFORCEMENT_DISTANCE * static_cast<float>(side.direction);
    for (const auto& [kind, count] : wanted) {
        for (int missing = count - side.NumberOfUnitsOfType(kind); missing > 0; --missing) {
            side.BuildUnit(kind, true).SetPosition({x, Game::DepthY(Random().Value()), 0});
        }
        // A night's wave and its leaders' summons would swell the army.
        while (side.NumberOfUnitsOfType(kind) > count) {
            (*std::ranges::find(side.units, kind, [](const Unit* unit) { return unit->type; }))->RemoveWithoutKilling();
        }
    }
}

/// Takes away what the level started the side with, such as its miners, so that only the army is on the field.
void LeaveOnlyTheArmy(Team& side, const std::vector<UnitType>& kinds) {
    for (const Ref<Unit>& unit : std::vector(side.units)) {
        if (unit->type != STATUE && std::ranges::count(kinds, unit->type) == 0) unit->RemoveWithoutKilling();
    }
}

/// The side's living units, the statue left out.
int FightersOf(const Team& side) {
    return static_cast<int>(
        std::ranges::count_if(side.units, [](const Unit* unit) { return unit->type != STATUE && !unit->IsDead(); }));
}

void Battle(benchmark::State& state, const Setup& setup, bool isDrawn) {
    const int strength = static_cast<int>(state.range(0));
    Game::levelToLoad = setup.level;
    EndlessDeadsData::SetCurrentDay(setup.night);
    Bench::Get().GoTo("Game", isDrawn);
    Hud::instance->startOfGameScroll->Close();
    // The computer's commander acts only in standard levels.
    Level::instance->levelType = Level::LEVEL_TYPE::ARENA;
    Game::instance->SetCameraPosition(0, 1);
    LeaveOnlyTheArmy(*Game::instance->friendlyTeam, setup.playerKinds);
    LeaveOnlyTheArmy(*Game::instance->enemyTeam, setup.computerKinds);

    const auto runFrame = [&] {
        Reinforce(*Game::instance->friendlyTeam, setup.playerKinds, strength);
        Reinforce(*Game::instance->enemyTeam, setup.computerKinds, strength);
        Bench::Get().GetPlayer().RunFrames();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) runFrame();

    std::vector<double> milliseconds;
    // Counted after each frame, when that frame's fallen have not yet been replaced.
    double playerFighters = 0, computerFighters = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runFrame();
        if (isDrawn) Bench::Get().Draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        playerFighters += FightersOf(*Game::instance->friendlyTeam);
        computerFighters += FightersOf(*Game::instance->enemyTeam);
    }
    if (Time::Scale() != 1 || Game::instance->hasEnded) state.SkipWithError("the battle did not go on");

    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["player_units"] = playerFighters / static_cast<double>(milliseconds.size());
    state.counters["computer_units"] = computerFighters / static_cast<double>(milliseconds.size());
    state.counters["times_real_time"] = {MEASURED_FRAMES * Time::FRAME, benchmark::Counter::kIsRate};
}

void Frames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(40)->Iterations(MEASURED_FRAMES)->UseRealTime()->Unit(benchmark::kMillisecond);
}

const Setup FIRST_ARMY{"Level3", FIRST_KINDS, FIRST_KINDS};
const Setup FULL_ARMY{"Level3", ALL_KINDS, ALL_KINDS};
const Setup LATE_NIGHT{"Endless Deads/EndlessDeads", ALL_KINDS, ALL_UNDEAD, 20};

BENCHMARK_CAPTURE(Battle, first_army_undrawn, FIRST_ARMY, false)->Apply(Frames)->Arg(160);
BENCHMARK_CAPTURE(Battle, first_army_drawn, FIRST_ARMY, true)->Apply(Frames);
BENCHMARK_CAPTURE(Battle, full_army_undrawn, FULL_ARMY, false)->Apply(Frames)->Arg(160);
BENCHMARK_CAPTURE(Battle, full_army_drawn, FULL_ARMY, true)->Apply(Frames);
BENCHMARK_CAPTURE(Battle, late_night_undrawn, LATE_NIGHT, false)->Apply(Frames)->Arg(160);
BENCHMARK_CAPTURE(Battle, late_night_drawn, LATE_NIGHT, true)->Apply(Frames);

}  // namespace
}  // namespace bench
