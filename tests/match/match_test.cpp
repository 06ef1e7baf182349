/*
 * Plays matches in the battle scene and checks how they are laid out, how they end and what they
 * leave in the campaign save. The fixture builds a level from JSON fields, loads the scene around
 * it and, where a test needs play to begin, closes the opening scroll. The tests then let time
 * pass, click buttons or change the state directly, and read the outcome from static objects such
 * as Game::instance, Hud::instance and CampaignData. As opening a level loads the campaign data,
 * changes a test makes to those values in memory belong after it.
 */
#include <gmock/gmock.h>

#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/hud_inventory.h"
#include "match/levels/level.h"
#include "platform/host.h"
#include "progress/achievements_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "support/battle_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Open leaves the opening scroll in place, while Start closes it as well. A test that changes the
// kind of level has to use Open, because Start passes on only the fields.
class MatchTest : public BattleTest {
protected:
    /// Opens the battle scene, as a menu does, on a level of this kind with these fields changed.
    void Open(const std::string& fields = {}, const std::string& kind = "Level") {
        // The previous level was kept across scenes, so loading the scene again would not remove
        // it. Tests that call Open in a loop rely on its being destroyed before its successor is
        // built.
        if (Level::instance) Level::instance->GetObject().DestroyNow();
        CampaignData::Load();
        // Doubled braces come out as single ones. The fields "levelType": "DEFENCE" with the
        // default kind give an object whose "Level" key holds {"levelType": "DEFENCE"}, and no
        // fields give an empty object there.
        Object& level =
            Build(fmt::format(R"({{"extends": "Levels/_Level", "tag": "Level", "{}": {{{}}}}})", kind, fields));
        // The level exists before the battle scene does, so it has to outlive the scene change on
        // the next line.
        level.KeepAcrossScenes();
        OpenScene("Game");
        RunSeconds(1);
    }

    // A failed ASSERT_TRUE in here returns from this helper only. The test is marked as failed but
    // carries on with its next statement.
    void Start(const std::string& fields = {}) {
        Open(fields);
        ASSERT_TRUE(Click("StartOfGameScroll.Close"));
    }
};

TEST_F(MatchTest, AMissingLevelIsReportedAndLeadsToTheMainMenu) {
    Game::levelToLoad = "Nowhere";
    LoadingScreen::LoadLevel("Game");
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "MainMenu"; }, 3));
    // ElementsAre with one matcher also demands that this is the only error reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no level \"Nowhere\"")));
}

TEST_F(MatchTest, MinesFollowTheDistributionAndTheLevelType) {
    const struct {
        const char *type, *distribution;
        int left, right;
    } cases[] = {{"STANDARD", "STANDARD", 4, 4},
                 {"STANDARD", "NONE", 0, 0},
                 {"STANDARD", "GOLD_RUSH", 8, 8},
                 {"STANDARD", "LIMITED", 2, 2},
                 {"DEFENCE", "LIMITED", 2, 0}};
    // Each case opens a fresh level, so the mines counted belong to that case alone. The DEFENCE
    // row uses the same LIMITED distribution as the row before it and differs only in having no
    // mines on the right.
    for (const auto& [type, distribution, left, right] : cases) {
        Open(fmt::format(R"("levelType": "{}", "goldDistrubtionType": "{}")", type, distribution));
        const auto& mines = Game::instance->mines;
        const auto onTheLeft = std::ranges::count_if(mines, [](const Mine* mine) { return mine->Position().x < 0; });
        EXPECT_EQ(onTheLeft, left) << type << ' ' << distribution;
        // The right-hand count is whatever the left did not claim, so a mine at exactly x = 0
        // would count as right. std::ssize keeps the subtraction signed.
        EXPECT_EQ(std::ssize(mines) - onTheLeft, right) << type << ' ' << distribution;
    }
}

TEST_F(MatchTest, TheCameraStopsAtTheCastlesWhateverTheWindow) {
    Open();
    Game& game = *Game::instance;
    // A position far beyond the field is asked for, so that the camera has to come to rest at its
    // right limit.
    game.SetCameraPosition(1000, 1);
    // The window changes after the camera was placed and no frame runs before the check, so the
    // limit has to hold for the new width at once.
    Screen::SetSize({2560, 1080});
    EXPECT_NEAR(Game::CameraX() + Game::ScreenWidth() / 2, game.RightEdge(), 1e-3);
    // At ten to one, the camera is expected midway between the two edges instead of against one of
    // them.
    Screen::SetSize({7200, 720});
    EXPECT_NEAR(Game::CameraX(), (game.LeftEdge() + game.RightEdge()) / 2, 1e-3);
}

TEST_F(MatchTest, ADefenceLevelHasNoEnemyStatueAndReleasesEachGroupOnce) {
    // The level names a desperation group too, but its giant must not appear: the final count of
    // exactly 2 leaves room for the two archers only.
    Start(R"("levelType": "DEFENCE", "desperationSpawnGroup": {"units": ["GIANT"]},
             "enemyTeam": {"startingUnits": [], "spawnGroups": [{"time": 2, "units": ["ARCHER", "ARCHER"]}]})");
    // With the second that Open has run this makes 2.5 seconds, yet the group due at 2 must still
    // be absent. The time before the scroll closes therefore does not count.
    RunSeconds(1.5f);
    EXPECT_TRUE(Computer().units.empty());
    RunSeconds(3);
    EXPECT_EQ(Computer().units.size(), 2u);
    EXPECT_FALSE(Game::instance->hasEnded);
}

TEST_F(MatchTest, TheDesperationGroupComesOnce) {
    Start(R"("desperationSpawnGroup": {"units": ["GIANT"]})");
    Statue& statue = *Computer().statue;
    // The shares cross the threshold, which lies between 0.29 and 0.31, go back to full health and
    // cross it again. The giants expected are 0, 1, 1 and 1, so neither healing nor a second fall
    // may bring another.
    for (const float share : {0.31f, 0.29f, 1.f, 0.1f}) {
        statue.health = statue.maxHealth * share;
        RunFrames(2);
        EXPECT_EQ(Computer().NumberOfUnitsOfType(UnitType::GIANT), share == 0.31f ? 0 : 1);
    }
}

TEST_F(MatchTest, TwoEmptySidesAreALossAndTheFirstDecisionStands) {
    Start(R"("levelType": "LAST_MAN_STANDING", "friendlyTeam": {"startingUnits": []},
             "enemyTeam": {"startingUnits": []})");
    // The match must not be decided in the first half second, even though both sides are empty
    // from the start.
    RunSeconds(0.5f);
    EXPECT_FALSE(Game::instance->hasEnded);
    RunSeconds(1);
    // This call comes after the match was decided as a loss. If it counted, the win would show in
    // the screen and move the campaign on from level 1.
    Game::instance->Win();
    RunSeconds(5);
    EXPECT_TRUE(Hud::instance->defeatScreen->IsActive());
    EXPECT_EQ(CampaignData::level, 1);
}

TEST_F(MatchTest, ALostAndRestartedMatchCountsItsTimeOnce) {
    Start();
    RunSeconds(7);
    Game::instance->Lose();
    RunSeconds(4);
    Game::instance->Restart();
    // Loading replaces the values in memory, so the checks below see what was stored. Time counted
    // both at the loss and at the restart would come to about 20 instead of 10.
    CampaignData::Load();
    EXPECT_NEAR(CampaignData::totalTime, 10, 0.3);
    EXPECT_EQ(CampaignData::time, 0);
}

TEST_F(MatchTest, WinningTheFirstLevelAnnouncesBothKindsOfArcher) {
    Start();
    Game::instance->Win();
    RunSeconds(5);
    // The button leads through two notices in turn. Closing the first brings up the second, and
    // only closing the second starts the loading screen.
    ASSERT_TRUE(Click("Game.ShowUnlockOrQuit"));
    RunSeconds(0.5f);
    EXPECT_THAT(Widgets::VisibleTexts(), Contains("Derodare: archers"));
    ASSERT_TRUE(Click("UnitUnlocked.Close"));
    RunSeconds(0.5f);
    EXPECT_THAT(Widgets::VisibleTexts(),
                testing::AllOf(Contains("Castle archers"), testing::Not(Contains("Derodare: archers"))));
    ASSERT_TRUE(Click("UnitUnlocked.Close"));
    EXPECT_TRUE(LoadingScreen::IsShowing());
}

TEST_F(MatchTest, WinningTheLastLevelFinishesTheCampaignWithoutAWinScreen) {
    Start();
    // This follows Start because Open loads the campaign. Saving puts the stored level in step
    // with the one in memory.
    CampaignData::level = CampaignData::LAST_LEVEL;
    CampaignData::Save();
    Game::instance->Win();
    ASSERT_TRUE(RunUntil(LoadingScreen::IsShowing, 5));
    EXPECT_FALSE(Hud::instance->winScreen->IsActive());
    CampaignData::Load();
    EXPECT_TRUE(CampaignData::isCampaignFinished);
    EXPECT_GT(CampaignData::time, 4);
}

TEST_F(MatchTest, APowerTakesStockOnlyWhenItIsCast) {
    using Item = ShopData::Item;
    ShopData::GiveItem(Item::ZUDIREDUVE_RAGE, 2, false);
    // The stock is read back, not taken to be 2, so the test does not depend on what the inventory
    // held before.
    const int stock = ShopData::GetNumberOfItemInInventory(Item::ZUDIREDUVE_RAGE);
    const auto stockAfterUse = [this] {
        // EXPECT_TRUE is used because an ASSERT cannot stand in a lambda that returns a value.
        EXPECT_TRUE(Click("HudInventory.UseItem", "ZUDIREDUVE_RAGE"));
        RunFrames(2);
        return ShopData::GetNumberOfItemInInventory(Item::ZUDIREDUVE_RAGE);
    };
    Start();
    ASSERT_TRUE(Click("HudInventory.OnToggle"));
    RunSeconds(0.5f);
    EXPECT_EQ(stockAfterUse(), stock) << "there is no sword fighter to enrage";
    Player().BuildUnit(UnitType::ZUDIREDUVE, true);
    EXPECT_EQ(stockAfterUse(), stock - 1);
    EXPECT_TRUE(Player().IsSpellActive(Item::ZUDIREDUVE_RAGE));
    // At least one piece is left here, so an empty stock cannot be why the power is refused.
    EXPECT_EQ(stockAfterUse(), stock - 1) << "the power is still cooling down";
}

TEST_F(MatchTest, TheDebugKeysActOnlyInDevelopment) {
    Start();
    // The press that must do nothing comes first, because the second one ends the match.
    for (const bool isDev : {false, true}) {
        platform::Host::isDev = isDev;
        Input::Push({InputEvent::Type::KEY_DOWN, static_cast<int>(Key::N)});
        RunFrames(5);
        EXPECT_EQ(Game::instance->hasEnded, isDev);
    }
}

TEST_F(MatchTest, GoldGiftsArePaidOnceToBothSides) {
    // The slot and the tournament data are set up before Open, which loads the campaign and brings
    // in the level.
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    TournamentData::Load();
    Open(R"("friendlyTeam": {"startingGold": 0, "startingUnits": []},
            "enemyTeam": {"startingGold": 0, "startingUnits": [], "unitTypes": []},
            "goldGifts": [{"time": 0, "friendlyAmount": 700, "enemyAmount": 300, "message": "tip_attack"}])",
         "SuperDeathMatchLevel");
    Time::SetScale(1);
    RunSeconds(1);
    // Both sides start with no gold. A gift paid twice would give 1400 and 600, far outside the
    // tolerance of 50.
    EXPECT_NEAR(Player().gold, 700, 50);
    EXPECT_NEAR(Computer().gold, 300, 50);
    EXPECT_TRUE(Game::instance->tutorialMessage->IsActive());
    RunSeconds(5);
    EXPECT_FALSE(Game::instance->tutorialMessage->IsActive());
}

TEST(MatchTime, IsWrittenAsMinutesAndSeconds) {
    EXPECT_EQ(Game::FormatTime(9), "00:09");
    // 605 seconds are 10 * 60 + 5. Minutes do not roll over into hours, so 6000 seconds give three
    // digits.
    EXPECT_EQ(Game::FormatTime(605), "10:05");
    EXPECT_EQ(Game::FormatTime(6000), "100:00");
}

}  // namespace
}  // namespace game
