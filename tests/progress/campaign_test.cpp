/*
 * Checks how the campaign and the endless mode keep their progress, mostly through static data
 * classes backed by the key-value store. Campaign tests advance levels, buy upgrades and switch
 * slots, and compare what each slot then reports. Endless tests either use the setters or write
 * raw store entries, and then read through the underscore accessors, which bring bad data into
 * range. Several results depend on an earlier Load, Save or SetSaveSlot, as these decide which
 * stored state is current.
 */
#include "progress/progress_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Campaign = ProgressTest;
using Endless = ProgressTest;

TEST_F(Campaign, GivesPointsAFreeSwordAndEndsAfterTheLastLevel) {
    CampaignData::Load();
    // The loop makes eleven successful moves, from level 1 to 12. The sword upgrade is expected
    // from level 4 on without a point being spent on it.
    for (int level = 1; level < 12; ++level) {
        EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_ZUDIREDUVE_SWORD), level >= 4 ? 1 : 0);
        EXPECT_TRUE(CampaignData::NextLevel());
    }
    EXPECT_FALSE(CampaignData::GetSaveSlotIsFinished(0));
    // The twelfth call returns false because no level follows, but it still pays: 24 points after
    // twelve calls are two for each.
    EXPECT_FALSE(CampaignData::NextLevel());
    EXPECT_EQ(CampaignData::upgradePoints, 24);
    EXPECT_TRUE(CampaignData::GetSaveSlotIsFinished(0));

    // Two more points would make 100, so the expected 99 shows the cap. The level stays at 12 as
    // well.
    CampaignData::upgradePoints = 98;
    EXPECT_FALSE(CampaignData::NextLevel());
    EXPECT_EQ(CampaignData::upgradePoints, 99);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 12);
}

TEST_F(Campaign, UpgradesCostAPointAndStopAtTheirMaximum) {
    CampaignData::Load();
    // Without points the upgrade is refused, and the call returns the unchanged level.
    EXPECT_EQ(CampaignData::Upgrade(CampaignData::U_MINER_BAG), 0);
    CampaignData::upgradePoints = 10;
    // A query brings back what is stored, so points set only in memory could be lost.
    CampaignData::Save();
    // The last call in each row meets the maximum and costs nothing. Three paid steps here and
    // four for the sword take 7 of the 10 points, which leaves 3.
    for (int expected : {1, 2, 3, 3}) EXPECT_EQ(CampaignData::Upgrade(CampaignData::U_MINER_BAG), expected);
    for (int expected : {1, 2, 3, 4, 4}) EXPECT_EQ(CampaignData::Upgrade(CampaignData::U_ZUDIREDUVE_SWORD), expected);
    EXPECT_EQ(CampaignData::upgradePoints, 3);

    // A query brings back what is stored, even when the stored text is as it was.
    CampaignData::upgrades.clear();
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_MINER_BAG), 3);
}

TEST_F(Campaign, SlotsAreIndependent) {
    EXPECT_FALSE(CampaignData::DoesACampaignSaveExist());
    CampaignData::Load();
    CampaignData::totalTime = 90;
    // Moving on pays the points that the upgrade on the next line needs, and puts slot 0 at level
    // 2.
    CampaignData::NextLevel();
    CampaignData::Upgrade(CampaignData::U_GIANT_HEALTH);

    // From here on the current slot is 1. Upgrades and time made in slot 0 must not show through,
    // while the queries that take a slot number can still see slot 0.
    CampaignData::SetSaveSlot(1);
    CampaignData::SetDifficulty(2);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_GIANT_HEALTH), 0);
    EXPECT_EQ(CampaignData::totalTime, 0);
    EXPECT_EQ(CampaignData::GetDifficultyModifier().health, CampaignData::data->insaneModifiers.health);
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(1), 2);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 2);

    CampaignData::DeleteSaveSlot(0);
    // A deleted slot reports -1, which sets it apart from a new one at level 1.
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), -1);
    EXPECT_EQ(CampaignData::DifficultyToString(CampaignData::GetSaveSlotDifficulty(0)), "");
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(1), 1);

    // The tournament slot has its own set of modifiers for the same difficulty.
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    EXPECT_EQ(CampaignData::GetDifficultyModifier().health, CampaignData::data->insaneTournamentModifiers.health);
}

TEST_F(Endless, MilestonesUnlockEverythingUpToThem) {
    // Only day 10 is set, never day 1 or 5, so the milestones passed on the way have to be
    // unlocked along with it. In the same way 999 kills reach 100 but not 1000.
    EndlessDeadsData::SetCurrentDay(10);
    EndlessDeadsData::SetTotalZombiesKilled(999);
    for (const char* name : {"1_DAY", "5_DAY", "10_DAY", "KILL_100"}) {
        EXPECT_TRUE(AchievementsData::IsUnlocked(std::string("ENDLESS_DEAD_") + name)) << name;
    }
    EXPECT_FALSE(AchievementsData::IsUnlocked("ENDLESS_DEAD_20_DAY"));
    EXPECT_FALSE(AchievementsData::IsUnlocked("ENDLESS_DEAD_KILL_1000"));
}

TEST_F(Endless, ANewRunKeepsOnlyTheRecordsOfTheOld) {
    EndlessDeadsData::SwitchToEndlessDeadsMode();
    // Points are added so that the 0 stored for the new run shows a reset.
    CampaignData::AddUpgradePoints();
    // Days count from zero, so a run that stops on day 6 has lasted 7.
    EndlessDeadsData::SetCurrentDay(6);
    EndlessDeadsData::SetGold(40);
    EndlessDeadsData::SetTotalZombiesKilled(80);
    EndlessDeadsData::SetUnits({{UnitType::MINER}, {3}});
    EndlessDeadsData::SeenUnit(UnitType::ZOMBIE_TANK);
    Store::SetInt("EndlessDeadDiscovered_ZOMBIE_TANK", 1);

    EndlessDeadsData::Finish();
    EndlessDeadsData::StartNewEndlessDeadsCampaign();
    EXPECT_THAT(Events(), HasSubstr(R"("nights":7)"));
    EXPECT_EQ(EndlessDeadsData::daysSurvivedInLastRun, 7);
    EXPECT_EQ(EndlessDeadsData::_currentDay(), 0);
    EXPECT_EQ(EndlessDeadsData::_gold(), 500);
    EXPECT_EQ(EndlessDeadsData::_totalZombiesKilled(), 80);
    EXPECT_TRUE(EndlessDeadsData::_units().units.empty());
    EXPECT_TRUE(EndlessDeadsData::_unitsSeen().empty());
    // The default of -1 would show up if the key were missing, so this demands that a 0 was
    // written.
    EXPECT_EQ(Store::GetInt("EndlessDeadDiscovered_ZOMBIE_TANK", -1), 0);
    EXPECT_THAT(Store::GetString("campaign11"), HasSubstr(R"("level":12,"difficulty":0,"upgradePoints":0)"));

    // The run that ends here got no further than day 0, and must not lower the best of 7.
    EndlessDeadsData::StartNewEndlessDeadsCampaign();
    EXPECT_EQ(EndlessDeadsData::_bestDaysSurvived(), 7);
}

TEST_F(Endless, StoredNumbersAreBroughtIntoRange) {
    // The days survived are this number plus one, which would overflow an int. The expected best
    // is the cap of 10000.
    Store::SetInt("endlessDeads_currentDay", std::numeric_limits<int>::max());
    Store::SetInt("endlessDeads_gold", -5);
    Store::SetFloat("endlessDeads_statueHealthLost", -1e30f);
    // Text under a key that is read as a number has to count as 0.
    Store::SetString("endlessDeads_zombiesKilled", "many");
    EXPECT_EQ(EndlessDeadsData::_gold(), 0);
    EXPECT_EQ(EndlessDeadsData::_statueHealthLost(), 0);
    EXPECT_EQ(EndlessDeadsData::_zombiesKilled(), 0);
    EndlessDeadsData::StartNewEndlessDeadsCampaign();
    EXPECT_EQ(EndlessDeadsData::_bestDaysSurvived(), 10000);
}

TEST_F(Endless, ASurvivorOfAnUnknownKindIsSkippedWithItsWounds) {
    // Wounds belong to units by position. The unknown 99 is dropped together with its loss of 2,
    // so the archer behind it keeps 3. The list of losses is shorter than that of units, and a
    // survivor past its end has lost 0.
    Store::SetString("endlessDeads_units", R"({"units":[6,99,2,7,14,3],"healthLoss":[1,2,3]})");
    const auto survivors = EndlessDeadsData::_units();
    EXPECT_THAT(survivors.units, ElementsAre(UnitType::MINER, UnitType::ARCHER, UnitType::VORIDADA));
    EXPECT_THAT(survivors.healthLoss, ElementsAre(1, 3, 0));
}

}  // namespace
}  // namespace game
