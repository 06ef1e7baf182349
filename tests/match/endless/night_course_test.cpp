/*
 * Plays endless nights in the real match scene and checks what one night hands to the next and how
 * a night runs its course. Saved values go in through EndlessDeadsData before a night is opened;
 * afterwards the teams, the saved day, the store or the visible texts are read back. Opening
 * another night after a win, without touching the save, is what brings the army over. Some tests
 * move the night's clock by hand to reach dawn without waiting for it.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/widgets.h"
#include "progress/achievements_data.h"
#include "support/night_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Pairs each unit's kind with the health it has lost, in the order of the team's list, so that two
// armies compare with a plain equality. An unhurt unit reads 0 whatever its maximum is.
std::vector<std::pair<UnitType, float>> Wounds(const Team& side) {
    std::vector<std::pair<UnitType, float>> wounds;
    for (const Unit* unit : side.units) wounds.emplace_back(unit->prefabType, unit->maxHealth - unit->health);
    return wounds;
}

TEST_F(NightTest, TheFirstNightStartsWithTheFourWhateverIsSaved) {
    // The save is two parallel lists, kinds and lost health. Neither this giant nor the nine gold
    // may show up on the first night.
    EndlessDeadsData::SetUnits({{GIANT}, {0}});
    EndlessDeadsData::SetGold(9);
    OpenNight();
    using Wound = std::pair<UnitType, float>;
    EXPECT_THAT(Wounds(Player()), ElementsAre(Wound{ARCHER, 0}, Wound{MINER, 0}, Wound{STATUE, 0},
                                              Wound{VORIDADA_BRENNIC, 0}, Wound{ZUDIREDUVE_ENDLESS_DEADS, 0}));
    EXPECT_EQ(Player().gold, Night().friendlyTeam.startingGold);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(NightTest, AWonNightCarriesItsArmyWoundsAndGoldIntoTheNext) {
    StartQuietNight(9);
    const AudioClip* music = Game::instance->backgroundMusic->clip;
    SpawnDummy(Player(), MINION, -15);
    SpawnDummy(Player(), VORIDADA, -15).health -= 30;
    SpawnDummy(Player(), VORIDADA_GOLD, -15).health -= 70;
    SpawnDummy(Player(), VORIDADA_BRENNIC, -15);
    Player().statue->health -= 400;
    Player().gold = 1000;
    // Queueing takes the archer's price from the 1000, and the night is won before he is built, so
    // the price has to come back.
    Player().QueueUnit(ARCHER);
    auto survivors = Wounds(Player());
    // Minions do not come along to the next night, so they are left out of the comparison.
    std::erase_if(survivors, [](const auto& wound) { return wound.first == UnitType::MINION; });
    Night().Win();
    EXPECT_TRUE(AchievementsData::IsUnlocked("ENDLESS_DEAD_BRENNIC_LIVES"));

    OpenNight();
    EXPECT_EQ(Wounds(Player()), survivors);
    EXPECT_EQ(Player().gold, 1000) << "the unfinished archer is refunded";
    EXPECT_NE(Game::instance->backgroundMusic->clip, music);
    RunSeconds(1);
    // Days count from zero: the night won was day 9, so the next is day 10 and is shown as Night
    // 11.
    EXPECT_THAT(Widgets::VisibleTexts(), IsSupersetOf({"Night 11", "Night 11 Survivors", "x2", "x1"}));
    EXPECT_THAT(Widgets::VisibleTexts(), Not(Contains("x0")));
}

TEST_F(NightTest, ASavedWoundNeverKills) {
    EndlessDeadsData::SetCurrentDay(1);
    // Taken off in full, losses this large would leave the archer and the statue dead on arrival
    // and end the match at once.
    EndlessDeadsData::SetUnits({{ARCHER}, {5000}});
    EndlessDeadsData::SetStatueHealthLost(1e6f);
    OpenNight();
    for (const Unit* unit : Player().units) EXPECT_FALSE(unit->IsDead());
    EXPECT_FALSE(Game::instance->hasEnded);
}

TEST_F(NightTest, TheNightHurriesOnlyWhenNoUndeadIsLeftOrToCome) {
    StartQuietNight();
    // Tells how far the night's own clock moves in one second of play: about 1 normally and about
    // 11 when it hurries.
    const auto pace = [this] {
        const float before = Night().timeInState;
        RunSeconds(1);
        return Night().timeInState - before;
    };
    EXPECT_NEAR(pace(), 1, 0.1f);
    // Each condition is lifted on its own: with none to come, one living zombie still holds the
    // pace down until it is killed.
    Night().numUnitsToSpawn = 0;
    Unit& last = SpawnDummy(Computer(), ZOMBIE, 0);
    EXPECT_NEAR(pace(), 1, 0.1f);
    last.Kill(true);
    EXPECT_NEAR(pace(), 11, 0.3f);

    const SpriteRenderer& sky = *Night().backgroundObject->GetComponentInChildren<SpriteRenderer>();
    ASSERT_TRUE(RunUntil([] { return Game::instance->HasPlayerWon(); }, 20));
    EXPECT_GT(sky.color.r, 0.9f);
    const float sunY = Scene::FindByTag("Sun")->Position().y;
    RunSeconds(3.5f);
    EXPECT_GT(Scene::FindByTag("Sun")->Position().y, sunY + 5);
    EXPECT_EQ(EndlessDeadsData::_currentDay(), 2);
}

TEST_F(NightTest, AStatueThatFallsJustBeforeDawnSavesNothing) {
    for (const float secondsToTheWin : {1.f, 0.f}) {
        StartQuietNight(3);
        // This ends the night by its clock, and the state after it counts from zero again with the
        // win due at 2 seconds. Setting that clock to 1 or 2 makes the statue fall a second before
        // the win or right at it.
        Night().timeInState = Night().nightTime;
        RunFrames(2);
        Night().timeInState = 2 - secondsToTheWin;
        Player().statue->Damage(1e6f, -1, nullptr);
        RunSeconds(2);
        EXPECT_EQ(Game::instance->winningTeam, &Computer());
        EXPECT_EQ(EndlessDeadsData::_currentDay(), 3);
    }
}

TEST_F(NightTest, EachKindIsAnnouncedOnceItIsOnTheFieldAndASlotIsFree) {
    StartQuietNight();
    const auto isAnnounced = [](UnitType type) { return Store::GetInt(EndlessDeadsData::DiscoveredKey(type)) == 1; };
    // A zombie this close to its own wall is not on the field yet, which is why its kind is still
    // unannounced at the end.
    SpawnDummy(Computer(), ZOMBIE, Computer().WallX() + 0.3f);
    SpawnDummy(Computer(), ZOMBIE_RISER_CRAWLER, 0);
    for (const UnitType type : {ZOMBIE_LEADER, ZOMBIE_VOSS, ZOMBIE_TANK, ZOMBIE_RUNNER, ZOMBIE_THROWER}) {
        SpawnDummy(Computer(), type, 0);
    }
    RunSeconds(1.5f);
    EXPECT_TRUE(isAnnounced(ZOMBIE_THROWER));
    EXPECT_FALSE(isAnnounced(ZOMBIE_RUNNER)) << "one in each second";
    RunSeconds(5);
    EXPECT_TRUE(isAnnounced(ZOMBIE_VOSS));
    EXPECT_FALSE(isAnnounced(ZOMBIE_LEADER)) << "all four slots are in use";

    ASSERT_TRUE(Click("EndlessDeadsNewUnitMenu.Show", "ZOMBIE_RUNNER"));
    // Escape, pressed twice, must neither close the open card nor let time run on behind it.
    PressKey(Key::ESCAPE);
    PressKey(Key::ESCAPE);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Widgets::VisibleTexts(), Contains("Skitter!"));
    // Reading the runner's card frees its slot, and the leader who was waiting takes it.
    ASSERT_TRUE(Click("EndlessDeadsNewUnitMenu.Hide"));
    RunSeconds(2);
    EXPECT_TRUE(Click("EndlessDeadsNewUnitMenu.Show", "ZOMBIE_LEADER"));
    EXPECT_FALSE(isAnnounced(ZOMBIE));
}

}  // namespace
}  // namespace game
