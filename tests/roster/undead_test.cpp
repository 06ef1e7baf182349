/*
 * Checks the undead, mostly on a quiet night where the test alone decides who is on the field. The
 * player's side provides sturdy victims at chosen distances and depths, and the tests watch whom
 * an undead picks, what it does to them and how it dies. Kills, the barricade and achievements
 * live in saved data outside the match, so some tests read or set that as well.
 */
#include "battle/units/barricade.h"
#include "engine/physics/body.h"
#include "progress/achievements_data.h"
#include "roster/projectiles/arrow.h"
#include "roster/undead/conversion_channel.h"
#include "roster/undead/zombie.h"
#include "support/night_test.h"

namespace game {
namespace {

class UndeadTest : public NightTest {
protected:
    /// One of the player's that faces the undead, stays put and outlives any blow.
    static Unit& Victim(float x, float y = MIDDLE, UnitType type = ZUDIREDUVE) {
        Unit& unit = SpawnDummy(Player(), type, x, y);
        unit.health = unit.maxHealth = 10000;
        return unit;
    }
};

TEST_F(UndeadTest, TheFirstDeathOnlyMakesACrawlerUnlessItIsAHeadShotOrTheKindCannotCrawl) {
    StartQuietNight();
    const struct {
        UnitType type;
        // Whether the first deadly blow leaves a crawler with full health instead of a dead unit.
        bool isHeadShot, crawlsOn;
    } cases[] = {{ZOMBIE, false, true},
                 {ZOMBIE, true, false},
                 {ZOMBIE_RUNNER, false, true},
                 {ZOMBIE_RISER_CRAWLER, true, false},
                 {ZOMBIE_TANK, false, false}};
    int kills = 0;
    for (const auto& [type, isHeadShot, crawlsOn] : cases) {
        SCOPED_TRACE(EnumName(type));
        auto& undead = Dummy<Zombie>(Computer(), type, 0);
        undead.Damage(1e5f, 1, nullptr, isHeadShot);
        if (crawlsOn) {
            EXPECT_TRUE(undead.isInCrawlMode);
            EXPECT_EQ(undead.health, undead.maxHealth);
            // Falling into a crawl is not yet a kill, so the counter must not have moved.
            EXPECT_EQ(EndlessDeadsData::_zombiesKilled(), kills);
            // A head shot finishes the crawler, as it would fell a walking one for good.
            undead.Damage(1e5f, 1, nullptr, true);
        }
        EXPECT_TRUE(undead.IsDead());
        // Compared with the unit's own flag and not with crawlsOn, because the animation depends
        // on how the undead moved when it died.
        EXPECT_EQ(undead.IsPlaying("Zombie-Crawl-Death"), undead.isInCrawlMode);
        EXPECT_EQ(EndlessDeadsData::_zombiesKilled(), ++kills);
        // Back to the pool, so that the next of its kind is this copy again.
        undead.GetObject().SetActive(false);
    }
    EXPECT_EQ(EndlessDeadsData::_totalZombiesKilled(), kills);
}

TEST_F(UndeadTest, EveryKindCrossesTheFieldAndDoesHarm) {
    for (const UnitType type : {ZOMBIE, ZOMBIE_RISER, ZOMBIE_TANK, ZOMBIE_THROWER, ZOMBIE_RUNNER, ZOMBIE_RISER_CRAWLER,
                                ZOMBIE_VOSS, ZOMBIE_LEADER, ZOMBIE_TANK_LEADER}) {
        StartQuietNight();
        // Off the middle of the field in depth, so an undead may have to change its depth as well
        // as cross the field.
        const Unit& victim = Victim(-10, Game::DepthY(0.2f));
        Night().SpawnUnit(type);
        EXPECT_GT(NextWound(victim, 70), 0) << EnumName(type);
    }
}

TEST_F(UndeadTest, ARunnerPassesTheFrontLineAndPouncesOnAnArcher) {
    StartQuietNight();
    // The guard stands nearer to the runner than the archer does, but at the edge of the field, so
    // the runner can pass it.
    const Unit& guard = Victim(0, Game::DepthY(0.05f));
    const Unit& archer = Victim(-6, MIDDLE, ARCHER);
    const auto& runner = Spawn<Zombie>(Computer(), ZOMBIE_RUNNER, 12);
    EXPECT_EQ(NextWound(archer, 10), runner.pounceAttackDamage);
    EXPECT_TRUE(archer.IsFalling());
    // The pounce ends in front of the archer, between 0.4 and 1.6 to its right.
    EXPECT_NEAR(runner.X(), archer.X() + 1, 0.6f);
    EXPECT_EQ(Lost(guard), 0);
}

TEST_F(UndeadTest, ARiserFellsOnlyOneAndCannotBePushedUntilItIsUp) {
    StartQuietNight();
    // The one at 1.2 is out of reach. Of the two within reach just the one placed earlier falls,
    // although the other stands nearer, so this checks the limit of one and not a choice by
    // distance.
    const Unit &far = Victim(1.2f), &first = Victim(-0.6f), &second = Victim(-0.1f);
    auto& riser = Dummy<Zombie>(Computer(), ZOMBIE_RISER, 0);
    riser.KnockBackAroundRise();
    EXPECT_EQ(Lost(first), riser.attackDamage);
    EXPECT_TRUE(first.IsFalling());
    EXPECT_EQ(Lost(far) + Lost(second), 0);
    EXPECT_FALSE(riser.CanBePushed());
    RunSeconds(2.4f);
    EXPECT_TRUE(riser.CanBePushed());
}

TEST_F(UndeadTest, GutsAlwaysGoUpward) {
    StartQuietNight();
    auto& thrower = Dummy<Zombie>(Computer(), ZOMBIE_THROWER, 0);
    for (const int facing : {-1, 1}) {
        // Without a target the throw has no distance to aim for, yet it must still rise and go the
        // way the thrower faces. The cast gives both list entries one type.
        for (Unit* target : {static_cast<Unit*>(nullptr), &Victim(static_cast<float>(6 * facing))}) {
            thrower.FaceDirection(facing);
            thrower.ai->target = target;
            thrower.SpawnArrow();
            Arrow& guts = *Scene::Find<Arrow>();
            EXPECT_GT(guts.GetComponent<Body>()->Velocity().y, 1);
            EXPECT_EQ(Sign(guts.GetComponent<Body>()->Velocity().x), facing);
            // Taken out of play, so that the next search finds the next throw.
            guts.SetInActive();
        }
    }
}

TEST_F(UndeadTest, ALeaderSummonsEverFasterAndIgnoresStuns) {
    StartQuietNight();
    Victim(-5, Game::DepthY(0.1f));
    auto& leader = Spawn<Zombie>(Computer(), ZOMBIE_LEADER, 0, Game::DepthY(0.9f));
    leader.Stun(5, true);
    EXPECT_FALSE(leader.IsStunned());
    const auto secondsToNextSummon = [&] {
        const float start = Time::Now();
        const int before = Computer().NumberOfUnitsOfType(ZOMBIE_RISER);
        // The next riser ends the wait; if none comes, the result is about 10 seconds and the
        // checks below fail.
        RunUntil([&] { return Computer().NumberOfUnitsOfType(ZOMBIE_RISER) > before; }, 10);
        return Time::Now() - start;
    };
    EXPECT_LT(secondsToNextSummon(), 3);
    const float second = secondsToNextSummon();
    // Set after the second summon, while the leader already waits for the third, so the wait must
    // follow the present count.
    leader.numberOfSummons = 50;
    // After one summon the wait is 5 - 3 / 20 = 4.85 seconds, and after 50 it is down to 2, a
    // difference of 2.85.
    EXPECT_NEAR(second - secondsToNextSummon(), (5 - 3.f / 20) - 2, 0.1f);
}

TEST_F(UndeadTest, ALeaderSummonsNothingByDay) {
    // An ordinary match in place of a night; the victim and the leader are much the same as above.
    StartEvenMatch();
    Victim(-5);
    Spawn(Computer(), ZOMBIE_LEADER, 0);
    RunSeconds(6);
    EXPECT_EQ(Computer().NumberOfUnitsOfType(ZOMBIE_RISER), 0);
}

TEST_F(UndeadTest, VossLuresAUnitAwayUntilTheSpellEndsOrHeDies) {
    StartQuietNight();
    Unit& victim = Victim(-6, MIDDLE, MINER);
    auto& voss = Spawn<Zombie>(Computer(), ZOMBIE_VOSS, 0);
    const auto isReaped = [&] { return victim.IsBeingReaped(); };
    ASSERT_TRUE(RunUntil(isReaped, 5));
    // Still held after 4.9 seconds and free after 5.1, so the spell lasts about five.
    RunSeconds(4.9f);
    EXPECT_TRUE(isReaped());
    EXPECT_FALSE(voss.CanAttack());
    // Lured from -6 past Voss's starting point at 0, deep into the undead's side.
    EXPECT_GT(victim.X(), 2);
    RunSeconds(0.2f);
    EXPECT_FALSE(isReaped());

    // No new spell for 10 seconds, then one within the next 8.
    EXPECT_FALSE(RunUntil(isReaped, 10));
    ASSERT_TRUE(RunUntil(isReaped, 8));
    Unit& hero = Victim(-15);
    Select(hero);
    // The blow names the steered hero as its source, which the achievement needs. It lands during
    // a spell, so the victim must be freed and the channel removed at once.
    voss.Damage(1e5f, 1, &hero);
    EXPECT_FALSE(isReaped());
    EXPECT_FALSE(Scene::Find<ConversionChannel>());
    EXPECT_TRUE(AchievementsData::IsUnlocked("ENDLESS_DEAD_KILL_VOSS_WITH_USER"));
}

TEST_F(UndeadTest, AllButVossBatterTheBarricade) {
    // Set before the night starts, so that the barricade is there to be found.
    EndlessDeadsData::SetHasBarricade(true);
    StartQuietNight();
    const Unit& barricade = *Scene::Find<Barricade>();
    Spawn(Computer(), ZOMBIE_VOSS, 6);
    // A result of 0 means that ten seconds passed without a wound. Voss stays on the field, so the
    // wound below is put down to the ordinary zombie.
    EXPECT_EQ(NextWound(barricade, 10), 0);
    Spawn(Computer(), ZOMBIE, 6, Game::DepthY(0.1f));
    EXPECT_GT(NextWound(barricade, 10), 0);
}

// A runner picks a plain archer far off over a nearer elite one, whom it counts among the fighters that it passes by;
// other undead pick the nearer.
TEST_F(UndeadTest, ARunnerPicksAPlainArcherOverANearerEliteOne) {
    for (const auto& [kind, isPlainPicked] : {std::pair{ZOMBIE_RUNNER, true}, {ZOMBIE, false}}) {
        SCOPED_TRACE(EnumName(kind));
        StartQuietNight();
        // The elite archer is 10 away from the undead at 8, the plain one 33.
        Unit& elite = Victim(-2, MIDDLE, ARCHER_ELITE);
        Unit& plain = Victim(-25, MIDDLE, ARCHER);
        const Unit& undead = Spawn(Computer(), kind, 8);
        RunSeconds(1);
        EXPECT_EQ(undead.ai->target, isPlainPicked ? &plain : &elite);
    }
}

}  // namespace
}  // namespace game
