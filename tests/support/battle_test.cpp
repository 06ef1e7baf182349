/*
 * Sets up matches for the battle tests: it builds a level from JSON, opens the battle with it and
 * waits until play has begun. The helpers then put units on either side.
 */
#include "support/battle_test.h"

#include <nlohmann/json.hpp>

#include "battle/team/team_ai.h"
#include "engine/content/value.h"
#include "match/hud/hud.h"
#include "match/panels/start_of_game_scroll.h"

using namespace game;

void BattleTest::StartMatch(const std::string& levelFields, const std::string& levelClass) {
    const Json idleSide = Json::parse(R"({"startingGold": 0, "startingUnits": [], "unitTypes": []})");
    Json fields = {{"friendlyTeam", idleSide}, {"enemyTeam", idleSide}};
    // A merge patch changes only the fields it names, but replaces lists whole and removes a field
    // given as null.
    fields.merge_patch(Json::parse(levelFields));
    const Json level = {{"extends", "Levels/_Level"}, {"tag", "Level"}, {levelClass, fields}};

    Referable listening;
    // The level is built as soon as the scene reports that it has loaded. The callback borrows
    // `level`, which lives until this method returns.
    Scene::Loaded().Add(&listening, [&level] { Build(level.dump()); });
    OpenScene("Game");
    ASSERT_TRUE(Game::instance && Game::instance->enemyTeam) << LogText();

    // With no commander, the computer keeps to the order to defend given next.
    Level::instance->enemyAi.reset();
    Computer().Defend();
    for (const Team* side : {&Player(), &Computer()}) {
        if (side->statue) side->statue->isPassiveIncomeEnabled = false;
    }
    if (CampaignData::IsInTournamentMode()) {
        Time::SetScale(1);
    } else {
        Hud::instance->startOfGameScroll->Close();
    }
    ASSERT_TRUE(RunUntil([] { return Game::instance->hasStarted; }, 5));
    RunFrames(2);
}

void BattleTest::HireCommander() {
    Level::instance->enemyAi = std::make_unique<TeamAi>(Computer());
}

Unit& BattleTest::Spawn(Team& side, UnitType type, float x, float y) {
    Unit& unit = side.BuildUnit(type, true);
    unit.GetObject().SetPosition({x, y, 0});
    unit.FaceDirection(side.direction);
    return unit;
}

Unit& BattleTest::SpawnDummy(Team& side, UnitType type, float x, float y) {
    Unit& unit = Spawn(side, type, x, y);
    unit.ai = std::make_shared<StatueAi>(unit);
    return unit;
}

void BattleTest::SetUpgrade(const std::string& key, int level) {
    // Loading first keeps the other saved progress, which `Save` could otherwise overwrite with
    // what is in memory.
    CampaignData::Load();
    CampaignData::upgrades[key] = level;
    CampaignData::Save();
}
