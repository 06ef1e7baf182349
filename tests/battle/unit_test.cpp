/*
 * Examines single units: how a blow is worked out, what perks, burns, poison, stuns and freezes
 * do, and how corpses, health bars and pooled effects are reused. Dummies serve as victims that
 * the test hits directly, while spawned units act by themselves as time passes. A unit's result
 * often depends on its team, the difficulty and whether the player steers it, so the order of the
 * setup calls within a test matters. The last tests check the content's unit orders and the
 * achievements for kills.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/asset_cache.h"
#include "battle/personality.h"
#include "battle/units/barricade.h"
#include "battle/units/health_bar.h"
#include "engine/content/value.h"
#include "match/user_interface.h"
#include "progress/achievements_data.h"
#include "progress/shop/skin.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;

class UnitTest : public BattleTest {
protected:
    /// What one blow of 20 from `striker`, travelling towards the right or the left, takes from the victim.
    static float Loss(Unit& victim, Unit* striker, float direction) {
        // Full health before every blow makes the results independent of each other, and 1000 is
        // enough to survive any of them.
        victim.health = victim.maxHealth = 1000;
        victim.Damage(20, direction, striker);
        return 1000 - victim.health;
    }

    /// Dresses the unit in a skin without perks, for the test to give it some.
    static Brindak::Skin& Perks(Unit& unit) {
        auto& skin = Object::Create("Skin").AddComponent<Brindak::Skin>();
        unit.currentSkin = &skin;
        return skin;
    }
};

TEST_F(UnitTest, TheFactorsOfABlowMultiply) {
    StartMatch(R"({"hasBarricades": true})");
    // Both factors favour the computer: its units hit 1.5 times as hard and lose only a quarter of
    // the damage aimed at them.
    Game::instance->difficultyModifers = {.health = 4, .damage = 1.5f};
    Unit& ours = SpawnDummy(Player(), ZUDIREDUVE, -10);
    Unit& theirs = SpawnDummy(Computer(), ZUDIREDUVE, 10);
    Unit& barricade = *Game::instance->barricades.at(0);

    // The player's unit faces right, so a blow travelling left meets it from the front: 20 * 1.5 =
    // 30. Travelling right, it comes from behind and counts double.
    EXPECT_FLOAT_EQ(Loss(ours, &theirs, -1), 30);
    EXPECT_FLOAT_EQ(Loss(ours, &theirs, 1), 60) << "from behind";
    EXPECT_FLOAT_EQ(Loss(ours, nullptr, 1), 30) << "only a striker can come from behind";
    EXPECT_FLOAT_EQ(Loss(*Player().statue, &theirs, 1), 30) << "a statue has no back";
    // The computer's unit loses 20 / 4 = 5.
    EXPECT_FLOAT_EQ(Loss(theirs, &ours, 1), 5);

    // The first number divides the damage taken and the second multiplies the damage dealt: 20 *
    // 1.5 * 3 = 90 and 20 / 4 / 2 = 2.5.
    theirs.SetMultipliers(2, 3);
    EXPECT_FLOAT_EQ(Loss(ours, &theirs, -1), 90);
    EXPECT_FLOAT_EQ(Loss(theirs, &ours, 1), 2.5f);

    ours.Block();
    RunFrames(2);
    // A block lets 30% through, so 27 of the 90 remain.
    EXPECT_NEAR(Loss(ours, &theirs, -1), 27, 1e-3) << "blocked";

    UserInterface::instance->SetUnitSelected(&ours);
    // Steering doubles the blow, from 2.5 to 5.
    EXPECT_FLOAT_EQ(Loss(theirs, &ours, 1), 5) << "from a steered unit";
    EXPECT_FLOAT_EQ(Loss(barricade, &ours, -1), 20) << "a barricade has no side, and steering adds nothing";
}

TEST_F(UnitTest, PerksReflectStealLifeAndSplashAtMostFour) {
    StartMatch();
    Unit& ours = SpawnDummy(Player(), ZUDIREDUVE, 0);
    std::vector<Unit*> crowd;
    for (int i = 0; i < 7; ++i) crowd.push_back(&SpawnDummy(Computer(), ZUDIREDUVE, 1 + 0.1f * i));
    const auto losses = [&] {
        std::vector<float> lost;
        // The exchange reads the loss and restores full health in one go, so each call reports
        // only what happened since the last.
        for (Unit* unit : crowd) lost.push_back(unit->maxHealth - std::exchange(unit->health, unit->maxHealth));
        return lost;
    };
    Brindak::Skin& perks = Perks(ours);
    perks.hasDamageReflect = perks.hasLifeSteal = perks.hasUserControlledSplash = true;

    ours.Damage(50, -1, crowd[2]);
    // A fifth of the 50 goes back to the striker and to nobody else in the crowd.
    EXPECT_THAT(losses(), testing::ElementsAre(0, 0, 10, 0, 0, 0, 0));

    ours.ai->target = crowd[1];
    EXPECT_EQ(ours.HitWithDamage(50), crowd[1]) << "its own target comes before a nearer enemy";
    EXPECT_THAT(losses(), testing::ElementsAre(0, 50, 0, 0, 0, 0, 0));
    RunFrames();
    // The blow of 50 received earlier less the 5 stolen with the blow just struck, a tenth of its
    // damage.
    EXPECT_EQ(ours.maxHealth - ours.health, 45);

    UserInterface::instance->SetUnitSelected(&ours);
    ours.HitWithDamage(50);
    // Steered, the blow on the target doubles to 100 and splashes 20 onto four others. The last
    // two stay unhurt although they stand only a little farther off.
    EXPECT_THAT(losses(), testing::ElementsAre(20, 100, 20, 20, 20, 0, 0));

    ours.FaceDirection(-1);
    // With its back to the crowd the unit finds nobody to hit, and its target does not change
    // that.
    EXPECT_EQ(ours.HitWithDamage(50), nullptr);
}

TEST_F(UnitTest, ABurnTicksThreeTimesAndPoisonLastsUntilTheGarrisonCuresIt) {
    StartMatch();
    Unit& burning = SpawnDummy(Computer(), VORIDADA, 25);
    Unit& poisoned = Spawn(Player(), VORIDADA, Player().WallX() + 3);
    burning.Burn();
    poisoned.Poison(5);
    Computer().statue->Burn();
    RunSeconds(13);
    // Three ticks of 32 make 96; the 13 seconds leave time for a fourth, which must not come.
    EXPECT_EQ(burning.maxHealth - burning.health, 96);
    // A statue does not burn, although it was set alight in the same way.
    EXPECT_EQ(Computer().statue->health, Computer().statue->maxHealth);
    EXPECT_TRUE(poisoned.IsPoisoned());
    EXPECT_TRUE(poisoned.healthBar->IsShown());
    EXPECT_EQ(Level::instance->currentMessage, "tip_poison");

    Player().Garrison();
    // The garrison does more than stop the poison: it heals the unit completely, and only then
    // does its health bar go.
    EXPECT_TRUE(RunUntil([&] { return poisoned.health == poisoned.maxHealth; }));
    EXPECT_FALSE(poisoned.IsPoisoned());
    RunFrames();
    EXPECT_FALSE(poisoned.healthBar->IsShown());
}

TEST_F(UnitTest, FreezesAndStunsStopAUnitOnlyForTheirTime) {
    StartMatch();
    Player().Attack();
    Unit& unit = Spawn(Player(), ZUDIREDUVE, -15);
    const auto distanceIn = [&](float seconds) {
        const float start = unit.X();
        RunSeconds(seconds);
        return unit.X() - start;
    };
    // The unit gets a second to start walking, so that the later stretches compare a halt with a
    // full march.
    RunSeconds(1);
    unit.Freeze();
    EXPECT_LT(distanceIn(1.2f), 0.5f);
    EXPECT_GT(distanceIn(1), 1.5f);

    unit.Stun(1, false);
    unit.Stun(30, false);
    EXPECT_LT(distanceIn(0.9f), 0.5f);
    // The first stun ends a tenth of a second into this stretch. Had the one of 30 seconds
    // replaced it, the unit would not move at all.
    EXPECT_GT(distanceIn(1), 1.5f) << "a second stun does not extend the first";
}

TEST_F(UnitTest, ACorpseReturnsToItsPoolAndComesBackClean) {
    StartMatch();
    Unit& unit = Spawn(Computer(), ZUDIREDUVE, 20);
    unit.SetIsBeingReaped(true);
    unit.Poison(3);
    unit.Damage(1000, 1, nullptr);
    // Healing and killing a dead unit must do nothing, or it would come back to life or be counted
    // as lost twice.
    unit.Heal(50);
    unit.Kill();
    EXPECT_TRUE(unit.IsDead());
    EXPECT_EQ(Computer().population, 0);
    EXPECT_EQ(Computer().militaryPopulation, 0);
    EXPECT_EQ(Computer().unitsLost, 1);

    RunSeconds(24);
    // The corpse still lies there after 24 seconds and is back in the pool by 26.
    EXPECT_TRUE(unit.GetObject().IsActive());
    RunSeconds(2);
    // The same address proves that the object was reused, here even for the other team.
    ASSERT_EQ(&Spawn(Player(), ZUDIREDUVE, -20), &unit);
    // Poison left over from the first life would show in these five seconds as lost health.
    RunSeconds(5);
    EXPECT_EQ(unit.health, unit.maxHealth);
    EXPECT_FALSE(unit.IsBeingReaped());
    EXPECT_TRUE(Ai::AtWaypoint(unit, unit.ai->waypoint));
    EXPECT_TRUE(unit.IsInStandAnimation() || unit.IsInIdle());
}

TEST_F(UnitTest, ABarricadeHoldsUntilItIsBrokenAndThenTheStatueFalls) {
    StartMatch(R"({"hasBarricades": true, "enemyTeam": {"statueHealth": 200}})");
    // The game drops a broken barricade from its list, so the test takes its own reference
    // beforehand.
    const Ref<Barricade> barricade = Game::instance->barricades.at(0);
    barricade->health = 200;
    Player().Attack();
    const Unit& unit = Spawn(Player(), ZUDIREDUVE, -6);
    float furthest = unit.X();
    ASSERT_TRUE(RunUntil([&] {
        // The condition runs again and again while the match moves on, which lets it record the
        // farthest point the unit reached before the barricade broke.
        furthest = std::max(furthest, unit.X());
        return barricade->IsDead();
    }));
    EXPECT_LT(furthest, barricade->X() - Barricade::KEEP_OUT + 0.2f);
    EXPECT_TRUE(Game::instance->barricades.empty());

    ASSERT_TRUE(RunUntil([] { return Game::instance->HasPlayerWon(); }));
    RunSeconds(1);
    EXPECT_TRUE(unit.IsPlaying("Cheering"));
}

TEST_F(UnitTest, AHealthBarShowsForAWhileJustOverTheHeadInAnyRow) {
    StartMatch();
    for (const float depth : {0.f, 1.f}) {
        Unit& unit = SpawnDummy(Player(), ZUDIREDUVE, 0, Game::DepthY(depth));
        unit.Damage(10, -1, nullptr);
        // The bar stays for about five seconds after the blow: it is still there at 4.5 and gone
        // at 5.5.
        RunSeconds(4.5f);
        EXPECT_TRUE(unit.healthBar->IsShown());
        // The bar may sit between 0 and 0.4 above the top of the drawn figure, both in the row at
        // depth 0 and in the one at depth 1.
        EXPECT_NEAR(unit.healthBar->Position().y - unit.RendererBounds().max.y, 0.2f, 0.2f) << depth;
        RunSeconds(1);
        EXPECT_FALSE(unit.healthBar->IsShown());
    }
}

TEST_F(UnitTest, ADefenderFallsBackFromTheEndOfItsLeash) {
    StartMatch();
    Unit& unit = Spawn(Player(), ZUDIREDUVE, 0);
    const auto fallsBackAt = [&](float distanceFromCastle) {
        unit.GetObject().SetX(Player().CastleX() + distanceFromCastle);
        return unit.ai->NeedsToRunAway();
    };
    // The order of these four calls matters. The retreat begins between 20 and 22 and then lasts
    // until the unit is back between 18 and 16, so at 18 the answer depends on what came before.
    EXPECT_FALSE(fallsBackAt(20));
    EXPECT_TRUE(fallsBackAt(22));
    EXPECT_TRUE(fallsBackAt(18));
    EXPECT_FALSE(fallsBackAt(16));
    Player().Attack();
    // During an attack there is no leash, even at nearly twice the distance.
    EXPECT_FALSE(fallsBackAt(40));
}

TEST_F(UnitTest, APoolGrowsOnlyWhileEveryCopyIsInUse) {
    StartMatch();
    std::set<const Object*> copies;
    for (int round = 0; round < 2; ++round) {
        // The first round takes eleven copies at once, and the pool has to supply them all. A
        // second later they are free again, so the second round must add no new address to the
        // set.
        for (int i = 0; i < 11; ++i) copies.insert(&AssetCache::GetEffect("HealthTick"));
        RunSeconds(1);
    }
    EXPECT_EQ(copies.size(), 11);
    EXPECT_THROW(AssetCache::GetEffect("Nothing"), ContentError);
}

TEST_F(UnitTest, EveryKindThatFormsUpOrIsBoughtHasItsPlaceInTheOrders) {
    // A kind left out of either order comes before every listed one: at the head of its formation group, or first in
    // the commander's shopping list.
    for (const Object* prefab : Templates::InFolder("Units")) {
        const auto* unit = prefab->GetComponent<Unit>();
        // Barricades are set on the field, not built into a formation; the elites are left out so that they lead.
        const bool isElite = unit && (unit->type == UnitType::VORIDADA_ELITE || unit->type == UnitType::ARCHER_ELITE);
        if (!unit || dynamic_cast<const Structure*>(unit) || isElite) continue;
        // IndexIn gives -1 for a kind that is not in the list.
        EXPECT_NE(Unit::IndexIn(Unit::formationOrder, unit->type), -1)
            << "Units/" << prefab->name << ": formationOrder lacks " << EnumName(unit->type);
    }
    const auto expectBought = [](const std::string& where, UnitType kind) {
        EXPECT_NE(Unit::IndexIn(Unit::buyOrder, kind), -1) << where << ": buyOrder lacks " << EnumName(kind);
    };
    for (const Object* prefab : Templates::InFolder("Levels")) {
        const Level::TeamVariables& computer = prefab->GetComponent<Level>()->enemyTeam;
        for (const UnitType kind : computer.unitTypes) expectBought("Levels/" + prefab->name, kind);
        // A kind may be named as a build target as well as among the level's unit types, so both
        // lists are checked.
        for (const Level::AiBuildTarget& target : computer.buildTargets) {
            expectBought("Levels/" + prefab->name, target.unitType);
        }
    }
    for (const Object* prefab : Templates::InFolder("Personalities")) {
        for (const Level::AiBuildTarget& target : prefab->GetComponent<Personality>()->buildTargets) {
            expectBought("Personalities/" + prefab->name, target.unitType);
        }
    }
}

// The player's steered unit earns the first kill of its kind, a sword fighter only once it has its sword; an elite, a
// unit that the player does not steer and the computer's steered unit earn none.
TEST_F(UnitTest, AKillByTheSteeredUnitEarnsTheFirstKillOfItsKind) {
    StartMatch();
    const auto unlocked = [] {
        std::set<std::string> names;
        for (const auto& [name, achievement] : AchievementsData::achievements) {
            if (AchievementsData::IsUnlocked(name)) names.insert(name);
        }
        return names;
    };
    // The cases that earn nothing come first. Unlocked achievements stay unlocked, so once a kind
    // has its first kill, a later case of that kind would show no change whatever the code did.
    const struct {
        UnitType type;
        Team& side;
        bool isSteered;
        int sword;
        std::set<std::string> earned;
    } cases[] = {{ZUDIREDUVE, Player(), true, 0, {}},
                 {ARCHER, Player(), false, 0, {}},
                 {ARCHER, Computer(), true, 0, {}},
                 {ARCHER_ELITE, Player(), true, 0, {}},
                 {ZUDIREDUVE, Player(), true, 1, {"FIRST_KILL_AS_ZUDIREDUVE"}},
                 {ARCHER, Player(), true, 0, {"FIRST_KILL_AS_ARCHER"}},
                 {VORIDADA, Player(), true, 0, {"FIRST_KILL_AS_VORIDADA"}},
                 {RAZEREVA, Player(), true, 0, {"FIRST_KILL_AS_RAZEREVA"}},
                 {GIANT, Player(), true, 0, {"FIRST_KILL_AS_GIANT"}}};
    for (const auto& [type, side, isSteered, sword, earned] : cases) {
        SCOPED_TRACE(EnumName(type) + (isSteered ? " steered" : "") + (&side == &Player() ? "" : " of the computer"));
        // The level is set for every case, so that the sword from one case does not carry over to
        // the next.
        SetUpgrade("zudireduve_sword", sword);
        Unit& killer = SpawnDummy(side, type, -10 * side.direction);
        if (isSteered) side.SetUnitSelected(&killer);
        // A unit is selected in its team and, for the player's, also in the user interface; the
        // computer's steered unit must not reach the latter.
        if (isSteered && &side == &Player()) UserInterface::instance->SetUnitSelected(&killer);
        Unit& victim = SpawnDummy(*side.enemyTeam, ZUDIREDUVE, 10 * side.direction);
        const std::set<std::string> before = unlocked();
        victim.Damage(1e6f, side.direction, &killer);
        ASSERT_TRUE(victim.IsDead());
        std::set<std::string> now = unlocked();
        // Taking away what was unlocked before leaves only what this kill has earned.
        for (const std::string& name : before) now.erase(name);
        EXPECT_EQ(now, earned);
        // Both selections are cleared before the killer is removed, so that neither still points
        // to it in the next case.
        UserInterface::instance->SetUnitSelected(nullptr);
        side.SetUnitSelected(nullptr);
        killer.RemoveWithoutKilling();
    }
}

}  // namespace
}  // namespace game
