/*
 * Casts the shop's powers in a running match and measures what they do to damage, gold, health and
 * population. SetUp starts a plain match for each test. Most effects are compared with a control,
 * such as the same fighter after the power has ended, the other team's miner or a friendly unit
 * under the same volley. A spell's own cooldown serves as the length of the measuring window, so
 * the tests follow the game's data.
 */
#include "battle/powers/turret_power.h"
#include "engine/animation/animator.h"
#include "roster/projectiles/arrow.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;
using Item = ShopData::Item;

class PowersTest : public BattleTest {
protected:
    void SetUp() override { StartMatch(); }

    // With 100000 health the target outlives the measurement, so that the health it loses equals
    // the damage dealt.
    static Unit& SpawnTarget(Team& side, float x, float y = Game::DepthY(0.5f)) {
        Unit& target = SpawnDummy(side, ZUDIREDUVE, x, y);
        target.health = target.maxHealth = 100000;
        return target;
    }

    // This moves the match on by the given time, so two calls in a row measure two successive
    // stretches, not the same one.
    float LossIn(float seconds, const Unit& target) {
        const float before = target.health;
        RunSeconds(seconds);
        return before - target.health;
    }

    /// How many times harder a fighter of the kind hits a statue while the power lasts.
    float GainFrom(Item item, UnitType kind) {
        // The power may not be cast until the player has a unit of the kind it strengthens, hence
        // the same check with the opposite result after the spawn.
        EXPECT_FALSE(Spell::MayCast(item));
        Statue& target = *Computer().statue;
        target.SetHealth(100000);
        Player().Attack();
        Spawn(Player(), kind, target.X() - 2);
        EXPECT_TRUE(Spell::MayCast(item));
        // The fighter gets time to reach the statue and start striking, so that the walk does not
        // count as part of the boosted stretch.
        RunSeconds(3);
        const float seconds = Spell::Cast(item, Player())->cooldown;
        // The boosted loss is stored before the plain one is measured. Both calls move the clock,
        // and inside one expression their order would not be certain.
        const float boosted = LossIn(seconds, target);
        // Two more seconds let the power run out before the plain stretch begins.
        RunSeconds(2);
        EXPECT_FALSE(Player().IsSpellActive(item));
        return boosted / LossIn(seconds, target);
    }
};

TEST_F(PowersTest, GoldRushSpeedsUpTheMining) {
    EXPECT_FALSE(Spell::MayCast(Item::MINER_GOLD_RUSH));
    // Both miners start at their own statue, so they have the same way to go and the computer's
    // serves as the yardstick.
    for (Team* side : {&Player(), &Computer()}) Spawn(*side, MINER, side->statue->X());
    const float seconds = Spell::Cast(Item::MINER_GOLD_RUSH, Player())->cooldown;
    ASSERT_TRUE(RunUntil([] { return Player().gold > 0 && Computer().gold > 0; }, seconds));
    EXPECT_EQ(Player().gold, 2 * Computer().gold);
}

TEST_F(PowersTest, RageMakesSwordFightersHitHarderAndFaster) {
    // A blow 1.2 times as hard, struck 1.5 times as often, gives 1.8 times the damage; the
    // tolerance covers a blow more or less within the window.
    EXPECT_NEAR(GainFrom(Item::ZUDIREDUVE_RAGE, ZUDIREDUVE), 1.2f * 1.5f, 0.2f);
}

TEST_F(PowersTest, MadnessMakesSpearFightersHitHarderAndFaster) {
    EXPECT_NEAR(GainFrom(Item::VORIDADA_MADNESS, VORIDADA), 1.2f * 1.5f, 0.2f);
}

TEST_F(PowersTest, MadnessLetsASpearFighterThrow) {
    Player().Attack();
    const Unit& target = SpawnTarget(Computer(), 8);
    const Unit& thrower = Spawn(Player(), VORIDADA, -6);
    Spell::Cast(Item::VORIDADA_MADNESS, Player());
    EXPECT_TRUE(RunUntil([] { return Scene::Find<Arrow>() != nullptr; }, 10));
    // The gap is measured at the moment the first arrow exists, which proves that it was thrown
    // from beyond the reach of a normal thrust.
    EXPECT_GT(target.X() - thrower.X(), 2 * thrower.attackRange);
}

TEST_F(PowersTest, AVolleyWaitsAndThenHurtsOnlyTheEnemyAllOverTheField) {
    std::vector<const Unit*> enemies;
    for (int i = 0; i < 20; ++i) {
        // The targets stand 2.6 apart from -25 to 24.4 and take turns in the four rows, so the
        // whole field is covered.
        enemies.push_back(&SpawnTarget(Computer(), -25 + 2.6f * i, Team::GetYPositionFromRow(i % 4, 4)));
    }
    const Unit& friendly = SpawnTarget(Player(), 0);
    const float seconds = Spell::Cast(Item::DERODARE_RAIN, Player())->cooldown;
    // Shortly after the cast, at 11% of the cooldown, nothing may be in the air yet.
    RunSeconds(0.11f * seconds);
    EXPECT_EQ(Scene::Find<Arrow>(), nullptr);
    RunSeconds(seconds + 4);
    // The volley may miss a few: 16 of the 20 are enough.
    EXPECT_GE(std::ranges::count_if(enemies, [](const Unit* unit) { return unit->health < unit->maxHealth; }), 16);
    EXPECT_EQ(friendly.health, friendly.maxHealth);
    EXPECT_EQ(Player().statue->health, Player().statue->maxHealth);
}

TEST_F(PowersTest, TheTurretMendsTheStatueAndBurnsTheFrontUnitInRange) {
    for (Team* side : {&Player(), &Computer()}) {
        Statue& statue = *side->statue;
        statue.SetHealth(2000);
        // The player's statue has room for the whole repair, from 500 to 1500. The computer's is
        // only 100 short and must stop at its maximum of 2000.
        statue.health = side->IsPlayerSide() ? 500 : 1900;
        Unit& front = SpawnTarget(*side->enemyTeam, statue.X() + 9 * side->direction);
        Unit& second = SpawnTarget(*side->enemyTeam, statue.X() + 10 * side->direction);
        const float seconds = Spell::Cast(Item::STATUE_TURRET, *side)->cooldown;
        // At a distance of 9 the front unit is still out of the turret's range.
        EXPECT_EQ(LossIn(3, front), 0);
        EXPECT_EQ(statue.health, side->IsPlayerSide() ? 1500 : 2000);
        EXPECT_TRUE(statue.towerPowerAnimator->GetObject().IsActive());

        front.GetObject().SetX(statue.X() + 5 * side->direction);
        second.GetObject().SetX(statue.X() + 6 * side->direction);
        const float rate = side->IsPlayerSide() ? 100 : 60;
        // The 1.9 seconds are taken as 1.7 of burning, which leaves some time for the turret to
        // find its target: 170 give or take 25 at the player's rate, 102 give or take 15 at the
        // computer's.
        EXPECT_NEAR(LossIn(1.9f, front), 1.7f * rate, 0.25f * rate);
        EXPECT_EQ(second.health, second.maxHealth);

        RunSeconds(seconds);
        EXPECT_FALSE(side->IsSpellActive(Item::STATUE_TURRET));
        EXPECT_FALSE(statue.towerPowerAnimator->GetObject().IsActive());
        front.RemoveWithoutKilling();
        second.RemoveWithoutKilling();
    }
}

TEST_F(PowersTest, SummonsComeEvenBeyondThePopulationLimit) {
    // The counter is set by hand, so the team is full without having the units; the sum below
    // starts from the same number.
    Player().population = Game::POPULATION_LIMIT;
    for (const Item item : {Item::SPAWN_RIDUD, Item::GOLDEN_VORIDADA, Item::THE_ELITE, Item::THE_ANCIENT_GIANT}) {
        Spell::Cast(item, Player());
    }
    RunSeconds(5);
    int population = Game::POPULATION_LIMIT;
    for (const auto& [kind, count] :
         {std::pair{RIDUD, 1}, {VORIDADA_GOLD, 1}, {VORIDADA_ELITE, 4}, {ARCHER_ELITE, 4}, {GIANT_LEADER, 1}}) {
        EXPECT_EQ(std::ranges::count(Player().units, kind, &Unit::prefabType), count) << EnumName(kind);
        population += count * Unit::GetUnitData(kind)->population;
    }
    EXPECT_EQ(Player().population, population);
}

TEST_F(PowersTest, APowerThatEndsLeavesANewerCastRegistered) {
    const Ref<Spell> first = Spell::Cast(Item::ZUDIREDUVE_RAGE, Player());
    RunSeconds(first->cooldown / 2);
    EXPECT_NEAR(first->GetCooldownRatioRemaining(), 0.5f, 0.01f);
    const Ref<Spell> second = Spell::Cast(Item::ZUDIREDUVE_RAGE, Player());
    // The Ref turns false once the first spell is gone. The second was cast half a cooldown later,
    // so it is still running then.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    ASSERT_TRUE(second);
    // The ending of the old spell must not take the new one's entry with it, although both are
    // filed under the same item.
    EXPECT_EQ(Player().GetSpell(Item::ZUDIREDUVE_RAGE), second);
}

}  // namespace
}  // namespace game
