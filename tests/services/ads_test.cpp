/*
 * Checks the advertisement services from the single video up to the rules for forced ads. ADHelper
 * and AdvertisementManager are tried directly, with callbacks that record each outcome in order.
 * The forced ads are tried through ForcesAd(), which builds the behaviour that would show one and
 * reports whether there was a video to cancel. Those rules read static state such as the previous
 * level and the campaign level, so the tests set it before each call.
 */
#include "engine/ui/control.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"
#include "progress/shop/shop_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/forced_ads.h"
#include "services/remote_tuning_variables.h"
#include "support/services_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

/// Stands for the game behind a panel.
struct InputWatcher : Behaviour {
    void OnFrame() override {
        // Collects over frames, so that input seen in a single frame is not forgotten by the next.
        hasSeenInput |=
            Input::AnyKeyHeld() || Input::KeyDown(Key::ESCAPE) || Input::MouseUp() || !Input::Touches().empty();
    }
    bool hasSeenInput = false;
};

class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        UseSettings(R"({"ads": {"readyPlacements": ["endlessDeads", "iapPromoDefault", "abForcedAdTest"]}})");
        Build(R"({"SDKManager": {}, "RemoteTuningVariables": {}})");
        RunFrames();
    }

    /// Starts the behaviour as a scene would, and closes the ad that it shows.
    bool ForcesAd(const std::string& behaviour) {
        Build("{\"" + behaviour + "\": {}}");
        RunFrames(20);
        // The cancel button is the evidence: the click fails when no ad came up. It also ends the
        // video, so that the next call starts without one.
        return Click("CancelVideo");
    }
};

TEST_F(AdsTest, TheVideoRunsOverAPausedGameThatSeesNoInput) {
    // Fills the whole overlay, so that a tap at (20, 20) that got past the video would land on
    // this button.
    Object& behind = Build(R"({"rect": {"inset": 0}, "Image": {}, "Button": {}})", &Instantiate("Ui/Overlay"));
    InputWatcher& game = behind.AddComponent<InputWatcher>();
    behind.GetComponent<Button>()->onClick.Add(&game, [&game] { game.hasSeenInput = true; });
    std::string outcomes;
    const auto offer = [&] { ADHelper::ShowVideo([&] { outcomes += "won;"; }, [&] { outcomes += "lost;"; }); };
    // With game time stopped, the video has to run on unscaled time, which is also what the test
    // measures.
    Time::SetScale(0);

    offer();
    const float start = Time::UnscaledNow();
    PressKey(Key::SPACE);
    for (const auto type : {InputEvent::Type::FINGER_DOWN, InputEvent::Type::FINGER_UP}) {
        // Tries both the mouse and a real finger, as each could reach the game by its own way.
        for (const int finger : {Touch::MOUSE_FINGER, 1}) Input::Push({type, finger, {20, 20}});
        RunFrames(2);
    }
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    EXPECT_NEAR(Time::UnscaledNow() - start, 10, 0.1);

    offer();
    RunSeconds(1);
    PressKey(Key::ESCAPE);
    // Longer than the ten seconds of a whole video, so a late "won;" from the skipped one would
    // show up.
    RunSeconds(12);
    EXPECT_EQ(outcomes, "won;lost;");
    EXPECT_FALSE(game.hasSeenInput);

    // The counter-check: with the video gone, the same key does reach the watcher.
    PressKey(Key::SPACE);
    EXPECT_TRUE(game.hasSeenInput);
}

TEST_F(AdsTest, TheAdsServiceReportsHowEachShowEnded) {
    std::vector<ShowResult> results;
    const auto show = [&](const char* placement) {
        AdvertisementManager::ShowAd(placement, [&](ShowResult result) { results.push_back(result); });
        RunSeconds(1);
    };
    EXPECT_FALSE(AdvertisementManager::IsReady("rewardedVideoZone"));
    AdvertisementManager::Init();
    EXPECT_TRUE(AdvertisementManager::IsReady("rewardedVideoZone"));

    show("crownOfVarethos");
    show("rewardedVideoZone");
    Click("CancelVideo");
    show("rewardedVideoZone");
    // Asked for while the video before it still runs, so this show fails at once. Its result
    // therefore comes before the Finished of the earlier one.
    show("rewardedVideoZone");
    RunSeconds(20);
    EXPECT_THAT(results,
                ElementsAre(ShowResult::Failed, ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished));
}

TEST_F(AdsTest, TheEndlessModeForcesAnAdAtTheTunedFrequency) {
    AdvertisementManager::Init();
    LoadingScreen::previousLevel = "Game";
    CampaignData::saveSlotIndex = CampaignData::ENDLESS_DEADS_SAVE_SLOT;
    // Each digit stands for one day from 0 to 3, with 1 for an ad. A frequency of 2 gives ads on
    // days 0 and 2, and 3 on days 0 and 3, whatever its sign. A frequency of 1 gives none at all,
    // and 0 only one on day 0.
    const std::pair<int, const char*> cases[] = {{2, "1010"}, {3, "1001"}, {-3, "1001"}, {1, "0000"}, {0, "1000"}};
    for (const auto& [frequency, expected] : cases) {
        RemoteTuningVariables::instance->endessDeadsAdFrequency = frequency;
        std::string shown;
        for (int day = 0; day < 4; ++day) {
            EndlessDeadsData::SetCurrentDay(day);
            shown += ForcesAd("ShowForcedAd") ? "1" : "0";
        }
        EXPECT_EQ(shown, expected) << frequency;
    }
}

TEST_F(AdsTest, ForcedAdsComeOnlyAfterABattleAndRespectTheirVetoes) {
    AdvertisementManager::Init();
    LoadingScreen::previousLevel = "Game";
    CampaignData::level = 2;
    EXPECT_FALSE(ForcesAd("ShowForcedAd"));
    EXPECT_FALSE(ForcesAd("ShowTournamentAd"));

    CampaignData::level = 3;
    TournamentData::hasStarted = true;
    ShowForcedAd::justDoubledGemsSoProbablyShouldNotShowAForcedAd = true;
    EXPECT_TRUE(ForcesAd("ShowTournamentAd"));
    // The veto holds for one chance only: this call uses it up, and the next one shows its ad. The
    // tournament's ad before it neither heeds nor clears it.
    EXPECT_FALSE(ForcesAd("ShowForcedAd"));
    EXPECT_TRUE(ForcesAd("ShowForcedAd"));

    ShopData::hasDisabledAds = true;
    EXPECT_FALSE(ForcesAd("ShowForcedAd") || ForcesAd("ShowTournamentAd"));
    // Cleared again, so that only the previous level can be the reason for the refusals below.
    ShopData::hasDisabledAds = false;
    LoadingScreen::previousLevel = "MainMenu";
    EXPECT_FALSE(ForcesAd("ShowForcedAd") || ForcesAd("ShowTournamentAd"));
}

}  // namespace
