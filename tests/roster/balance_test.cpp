/*
 * Lets armies of about equal cost fight each other, one kind to a side, and demands that each of
 * the five kinds clearly beats one other and clearly loses to one. Fight gives a signed margin for
 * a single battle. The test averages it over several rounds and both sides of the field, prints
 * the table for whoever tunes the units, and then checks the best and worst entry of each row.
 */
#include <iostream>

#include "roster/roster_test.h"

namespace game {
namespace {

constexpr UnitType KINDS[]{UnitType::ZUDIREDUVE, UnitType::ARCHER, UnitType::VORIDADA, UnitType::RAZEREVA,
                           UnitType::GIANT};

class BalanceTest : public RosterTest {
protected:
    static constexpr int GOLD = 2600;

    static float HealthOf(const Team& side, Type kind) {
        float health = 0;
        // Other kinds are left out, so the minions that a mage summons do not count towards its
        // army's health.
        for (const Unit* unit : side.units) health += unit->type == kind ? unit->health : 0;
        return health;
    }

    static void Raise(Team& side, Type kind) {
        // Rounding makes the armies only roughly equal: at a cost of 500, 2600 gold gives 5.2 and
        // so 5 units.
        const int count = RoundToInt(static_cast<float>(GOLD) / Unit::GetUnitData(kind)->cost);
        for (int i = 0; i < count; ++i) side.BuildUnit(kind, true);
        // A statue this strong outlasts the battle, so the match is decided by the armies.
        side.statue->health = side.statue->maxHealth = 1e6f;
        side.Attack();
    }

    /// Two armies of one kind each leave their castles and fight it out. The result is the share of its health that
    /// the winner has left: positive for the player's army, negative for the computer's.
    float Fight(Type mine, Type theirs) {
        StartEvenMatch();
        Raise(Player(), mine);
        Raise(Computer(), theirs);
        // Taken before any time passes, while both armies are whole.
        const float myHealth = HealthOf(Player(), mine), theirHealth = HealthOf(Computer(), theirs);
        EXPECT_TRUE(RunUntil([] { return Player().population == 0 || Computer().population == 0; }, 300))
            << EnumName(mine) << " against " << EnumName(theirs) << " never ends";
        // A beaten army adds 0. A player's army that wins with 3000 of 10000 health gives 0.3, and
        // the same win for the computer gives -0.3.
        return HealthOf(Player(), mine) / myHealth - HealthOf(Computer(), theirs) / theirHealth;
    }
};

TEST_F(BalanceTest, AtEqualGoldEachKindBeatsSomeArmyAndLosesToAnother) {
    constexpr int ROUNDS = 4;
    constexpr float CLEAR_MARGIN = 0.15f;
    std::map<Type, std::map<Type, float>> margins;
    for (int round = 0; round < ROUNDS; ++round) {
        for (Type mine : KINDS) {
            for (Type theirs : KINDS) {
                if (mine == theirs) continue;
                // Each pair meets twice a round, once from either side, so 4 rounds make 8 fights
                // that weigh an eighth each. This cancels any advantage of the side of the field.
                const float share = Fight(mine, theirs) / (2 * ROUNDS);
                margins[mine][theirs] += share;
                margins[theirs][mine] -= share;
            }
        }
    }

    for (Type kind : KINDS) {
        float best = -1, worst = 1;
        std::cout << fmt::format("{:<12}", EnumName(kind));
        for (Type other : KINDS) {
            // A kind's entry against itself is created here as 0, which lies within the margin and
            // so can satisfy neither check below.
            const float margin = margins[kind][other];
            std::cout << fmt::format("{:>+7.2f}", margin);
            best = std::max(best, margin);
            worst = std::min(worst, margin);
        }
        std::cout << '\n';
        EXPECT_GT(best, CLEAR_MARGIN) << EnumName(kind) << " beats nothing";
        EXPECT_LT(worst, -CLEAR_MARGIN) << EnumName(kind) << " loses to nothing";
    }
}

}  // namespace
}  // namespace game
