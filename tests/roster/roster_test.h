#pragma once

#include "battle/powers/spell.h"
#include "match/user_interface.h"
#include "support/battle_test.h"

namespace game {

class RosterTest : public BattleTest {
protected:
    using Type = UnitType;
    static constexpr float MIDDLE = Game::DepthY(0.5f);

    /// Starts a match in which neither side is favoured, late enough for every cooldown to have passed.
    void StartEvenMatch(const std::string& levelFields = "{}") {
        while (Time::Now() < 11) RunSeconds(1);
        StartMatch(levelFields);
        Game::instance->difficultyModifers.health = Game::instance->difficultyModifers.damage = 1;
    }

    template <class Kind>
    static Kind& Dummy(Team& side, Type type, float x, float y = MIDDLE) {
        return dynamic_cast<Kind&>(SpawnDummy(side, type, x, y));
    }

    /// An enemy that faces the player's units, stays put and outlives any blow.
    static Unit& Target(float x, float y = MIDDLE, Type type = Type::ZUDIREDUVE) {
        Unit& unit = SpawnDummy(Computer(), type, x, y);
        unit.health = unit.maxHealth = 10000;
        return unit;
    }

    static float Lost(const Unit& unit) { return unit.maxHealth - unit.health; }

    /// What the unit's next wound costs it; 0 when none comes.
    float NextWound(const Unit& unit, float seconds = 3) {
        const float before = unit.health;
        RunUntil([&] { return unit.health < before; }, seconds);
        return before - unit.health;
    }

    void Select(Unit& unit) {
        UserInterface::instance->SetUnitSelected(&unit);
        RunFrames(4);
    }

    void Cast(ShopData::Item item, Team& side) {
        Spell::Cast(item, side);
        RunFrames(3);
    }
};

}  // namespace game
