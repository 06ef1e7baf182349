/*
 * Runs the levels that are timed by a sinking sun. Each frame, a level's OnFrame adds to
 * timeElapsed, lowers the sun by the share of the time that has passed, and tells the enemy to
 * attack or defend. UpdateWinCondition looks at the player's statue before it asks IsWon, so a
 * loss takes precedence when both hold in one frame.
 */
#include "match/levels/dusk_levels.h"

#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "match/game.h"
#include "match/levels/lesson.h"

namespace game {

using lesson::Computer;
using lesson::Player;

ENGINE_REGISTER(LastAmbushLevel);
ENGINE_REGISTER(ZudireduveCounterLevel);

void DuskLevel::Describe(Schema<DuskLevel>& schema) {
    schema.Extends<Level>()
        .Field("timeForSunToSet", &DuskLevel::timeForSunToSet)
        .Above(0)
        .Field("sunSetPositionY", &DuskLevel::sunSetPositionY);
}

void DuskLevel::LoadBackground() {
    Level::LoadBackground();
    sun.Begin();
}

void DuskLevel::DestroyBackground() {
    Level::DestroyBackground();
    Sunset::DestroySun();
}

void DuskLevel::UpdateWinCondition() {
    if (Player().statue->IsDead()) {
        Game::instance->Lose();
    } else if (IsWon()) {
        Game::instance->Win();
    }
}

void DuskLevel::AdvanceSun() {
    timeElapsed += Time::Delta();
    // The share goes past 1 after sunset: 174 of 145 seconds gives 1.2.
    sun.Sink(sunSetPositionY, timeElapsed / timeForSunToSet);
}

void LastAmbushLevel::Describe(Schema<LastAmbushLevel>& schema) {
    schema.Extends<DuskLevel>();
}

void LastAmbushLevel::OnFrame() {
    Level::OnFrame();
    AdvanceSun();
    Computer().Attack();
}

bool LastAmbushLevel::IsWon() const {
    return HasSunSet() && Computer().militaryPopulation == 0;
}

void ZudireduveCounterLevel::Describe(Schema<ZudireduveCounterLevel>& schema) {
    schema.Extends<DuskLevel>();
}

void ZudireduveCounterLevel::OnStart() {
    timeElapsed = 0;
    Game::instance->backgroundMusic->loop = false;
}

void ZudireduveCounterLevel::OnFrame() {
    Level::OnFrame();
    AdvanceSun();
    // Nothing here clears the flag, so a single recorded hit keeps the enemy attacking, even
    // before sunset.
    if (Computer().lastTeamDamagedTime > 0) hasBeenAgroed = true;
    if (HasSunSet() || hasBeenAgroed) {
        Computer().Attack();
    } else {
        Computer().Defend();
    }
}

bool ZudireduveCounterLevel::IsWon() const {
    // The count can be 0 between waves, so each group must have spawned too.
    return Computer().militaryPopulation == 0 && std::ranges::all_of(enemyTeam.spawnGroups, &SpawnGroup::hasSpawned);
}

}  // namespace game
