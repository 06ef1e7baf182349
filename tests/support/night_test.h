#pragma once

#include "match/endless/endless_deads.h"
#include "match/hud/hud.h"
#include "match/panels/start_of_game_scroll.h"
#include "progress/endless_deads_data.h"
#include "roster/roster_test.h"

namespace game {

/// A night on the real endless level.
class NightTest : public RosterTest {
protected:
    using enum UnitType;

    NightTest() { EndlessDeadsData::StartNewEndlessDeadsCampaign(); }

    static EndlessDeads& Night() { return dynamic_cast<EndlessDeads&>(*Level::instance); }

    /// Opens the stored run's next night, and leaves its scroll up.
    void OpenNight() {
        Game::levelToLoad = "Endless Deads/EndlessDeads";
        OpenScene("Game");
        RunFrames(5);
    }

    /// Starts a night to which no wave comes and which lasts until a test ends it, with only the saved survivors.
    void StartQuietNight(int day = 1) {
        while (Time::Now() < 11) RunSeconds(1);
        EndlessDeadsData::SetCurrentDay(day);
        EndlessDeadsData::SetStatueHealthLost(0);
        OpenNight();
        Night().StopRoutines();
        Night().numUnitsToSpawn = 1;
        Hud::instance->startOfGameScroll->Close();
        RunFrames(2);
    }
};

}  // namespace game
