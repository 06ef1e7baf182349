#pragma once

#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/statue.h"
#include "match/game.h"
#include "support/engine_test.h"

/// A real match in the battle scene, on a level made for the test.
class BattleTest : public EngineTest {
protected:
    /// Opens the battle and closes its scroll. `levelFields` is a JSON record of changes to a level in which both sides
    /// have no gold, income, units or kinds to build, the computer has no commander, and both sides defend.
    void StartMatch(const std::string& levelFields = "{}", const std::string& levelClass = "Level");
    /// Gives the computer its commander, which `StartMatch` has taken away.
    static void HireCommander();

    static game::Team& Player() { return *game::Game::instance->friendlyTeam; }
    static game::Team& Computer() { return *game::Game::instance->enemyTeam; }

    /// Builds a unit and puts it at `x` on the middle row, facing the enemy's castle.
    static game::Unit& Spawn(game::Team& side, game::UnitType type, float x, float y = game::Game::DepthY(0.5f));
    template <class Kind>
    static Kind& Spawn(game::Team& side, game::UnitType type, float x, float y = game::Game::DepthY(0.5f)) {
        return dynamic_cast<Kind&>(Spawn(side, type, x, y));
    }
    /// The same, but it decides nothing: it stands where it is and takes what comes.
    static game::Unit& SpawnDummy(game::Team& side, game::UnitType type, float x, float y = game::Game::DepthY(0.5f));
    /// Sets a level of an armory upgrade, for what is built afterwards.
    static void SetUpgrade(const std::string& key, int level);
};
