/*
 * Runs levels with a scripted course, two dusk defences and the giant boss, and checks what
 * triggers each step and what may end the match. A match is started from JSON with the level class
 * named; the tests then set health, kill units or send input, and let time pass. Many waits stop
 * just before or just after a scripted moment, so they depend on the delays in those scripts.
 */
#include "engine/input/input.h"
#include "match/hud/hud.h"
#include "match/levels/dusk_levels.h"
#include "match/levels/giant_boss_level.h"
#include "platform/host.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;

class DuskLevelTest : public BattleTest {
protected:
    // Relies on a killed unit leaving the list at once, or the loop would not end.
    static void KillEnemies() {
        while (!Computer().units.empty()) Computer().units.back()->Kill();
    }
};

TEST_F(DuskLevelTest, TheLastAmbushIsWonOnlyAfterSunsetOnAnEmptyField) {
    StartMatch(R"({"levelType": "DEFENCE", "timeForSunToSet": 3})", "LastAmbushLevel");
    // The two conditions are tried one at a time: at 2 seconds the field is empty but the sun is
    // up, and at 5 the sun has set but an enemy stands.
    RunSeconds(2);
    EXPECT_FALSE(Game::instance->hasEnded);
    SpawnDummy(Computer(), ZUDIREDUVE, 20);
    RunSeconds(3);
    EXPECT_FALSE(Game::instance->hasEnded);
    EXPECT_EQ(Computer().stance, Team::Stance::ATTACK);
    KillEnemies();
    RunFrames();
    EXPECT_TRUE(Game::instance->HasPlayerWon());
}

TEST_F(DuskLevelTest, TheSwordCounterAttacksOnceStruckAndIsWonAfterItsLastGroup) {
    StartMatch(R"({"levelType": "DEFENCE", "enemyTeam": {"spawnGroups": [
                   {"time": 0.5, "units": ["ZUDIREDUVE"]}, {"time": 5, "units": ["ZUDIREDUVE"]}]}})",
               "ZudireduveCounterLevel");
    RunSeconds(2);
    EXPECT_EQ(Computer().stance, Team::Stance::DEFEND);
    // A single point of damage counts as being struck.
    Computer().units.front()->Damage(1, 1, nullptr);
    RunFrames();
    EXPECT_EQ(Computer().stance, Team::Stance::ATTACK);
    KillEnemies();
    // This passes the second group's time of 5 seconds, so killing the first group must not have
    // won the match.
    RunSeconds(4);
    EXPECT_FALSE(Game::instance->hasEnded);
    KillEnemies();
    RunFrames();
    EXPECT_TRUE(Game::instance->HasPlayerWon());
}

class BossLevelTest : public BattleTest {
protected:
    // Runs before each test, so every one begins with the match under way. With a statue health of
    // 2000, the twentieth that matters is 100.
    BossLevelTest() {
        StartMatch(R"({"giantBossMusic": "music/boss", "backgroundPrefab": "@LevelBackgrounds/EruptionBackground",
                       "middlegroundPrefab": "@LevelBackgrounds/EruptionMiddleground",
                       "enemyTeam": {"statue": "@Statues/Boss", "statueHealth": 2000,
                                     "spawnGroups": [{"time": 5, "units": ["ZUDIREDUVE"]}]}})",
                   "GiantBossLevel");
    }

    static GiantBossLevel& Boss() { return dynamic_cast<GiantBossLevel&>(*Level::instance); }
};

TEST_F(BossLevelTest, TheStatueBreaksBelowATwentiethAndOnlyTheBossFollows) {
    Statue& statue = *Computer().statue;
    // Together with the queued unit and the gold, this archer gives the break something to clear
    // away.
    Spawn(Computer(), ARCHER, 20);
    Computer().gold = 1000;
    Computer().QueueUnit(VORIDADA);
    // Exactly a twentieth is not yet below it; the later 99 is what breaks the statue.
    statue.health = 100;
    RunFrames(2);
    EXPECT_FALSE(Boss().hasSpawnedSuperGiant);

    // Only this unit is within reach of the coming blow: far stands 5.5 away and behind is on the
    // other side of the statue.
    const Unit& near = Spawn(Player(), ZUDIREDUVE, statue.X() - 3);
    const Unit& far = Spawn(Player(), ZUDIREDUVE, statue.X() - 5.5f);
    const Unit& behind = Spawn(Player(), ZUDIREDUVE, statue.X() + 1);
    statue.health = 99;
    // The blow has not landed at 8.4 seconds but has by 10, so the two readings enclose it.
    RunSeconds(8.4f);
    EXPECT_TRUE(Computer().units.empty());
    EXPECT_EQ(Computer().gold, 0);
    EXPECT_EQ(near.health, near.maxHealth);
    RunSeconds(1.6f);
    EXPECT_EQ(near.health, near.maxHealth - 20);
    EXPECT_TRUE(near.IsStunned());
    EXPECT_LT(near.X(), statue.X() - 4);
    EXPECT_EQ(far.health, far.maxHealth);
    EXPECT_EQ(behind.health, behind.maxHealth);

    RunSeconds(5);
    // The spawn group set for 5 seconds is long overdue by now, so a single unit shows that the
    // break cancelled it.
    ASSERT_EQ(Computer().units.size(), 1);
    EXPECT_EQ(Computer().units.front()->type, GIANT_BOSS);
    EXPECT_FALSE(Game::instance->hasEnded);
}

TEST_F(BossLevelTest, TheFinaleWaitsForTapsAndForThePauseMenuAndThenWins) {
    Computer().statue->health = 0;
    ASSERT_TRUE(RunUntil([] { return Boss().isGiantAlive; }, 16));
    Boss().giant->Damage(1e6f, 1, nullptr);
    RunFrames(2);
    // The boss joins without being added to the population, so his death must not take it below
    // zero.
    EXPECT_EQ(Computer().population, 0) << "the boss was never counted";
    const Object& prompt = *Hud::instance->tapPrompt;
    ASSERT_TRUE(RunUntil([&prompt] { return prompt.IsActive(); }, 20));
    // However long the wait, the prompt stays until the player taps.
    RunSeconds(20);
    EXPECT_TRUE(prompt.IsActive());

    for (int taps = 0; taps < 6; ++taps) {
        Input::Push({InputEvent::Type::FINGER_DOWN, 1, {640, 300}});
        RunFrames(2);
        Input::Push({InputEvent::Type::FINGER_UP, 1, {640, 300}});
        RunSeconds(0.5f);
    }
    EXPECT_FALSE(prompt.IsActive());

    PressKey(Key::ESCAPE);
    // The finale is under way when the pause menu opens, so the game clock must stand still and
    // the rest must follow only after the menu closes.
    const float pausedAt = Time::Now();
    RunSeconds(2);
    EXPECT_EQ(Time::Now(), pausedAt);
    PressKey(Key::ESCAPE);
    EXPECT_TRUE(RunUntil([] { return Hud::instance->winScreen->IsActive(); }, 12));
    EXPECT_EQ(Computer().population, 0);
    EXPECT_EQ(CampaignData::level, 2);
}

TEST_F(BossLevelTest, TheKeyHActsOnlyInDevelopment) {
    // The press without the flag comes first, because once the boss phase has begun the match
    // could not show that the key was ignored.
    PressKey(Key::H);
    RunFrames(2);
    EXPECT_FALSE(Boss().hasSpawnedSuperGiant);
    platform::Host::isDev = true;
    PressKey(Key::H);
    RunFrames(2);
    EXPECT_TRUE(Boss().hasSpawnedSuperGiant);
}

}  // namespace
}  // namespace game
