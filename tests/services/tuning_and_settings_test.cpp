/*
 * Checks how tuning, settings and links decide what the menus offer. A new tuning or settings text
 * replaces the one before, and an entry that is wrong or absent goes back to its default. Page
 * buttons and promotions build on these sources, and `openedLinks` shows which links were let
 * through, in order.
 */
#include "engine/store/store.h"
#include "platform/settings.h"
#include "progress/campaign_data.h"
#include "services/google_analytics_brindak.h"
#include "services/remote_tuning_variables.h"
#include "support/services_test.h"

namespace {

using namespace game;
using namespace testing;
using platform::Settings;

using TuningTest = ServicesTest;
using SettingsTest = ServicesTest;
using MenuExtrasTest = ServicesTest;

TEST_F(TuningTest, AChangeReachesTheListenersWhileTheGameRuns) {
    Object& first = Build(R"({"RemoteTuningVariables": {}})");
    Build(R"({"RemoteTuningVariables": {}})");
    Object& holder = Instantiate("Services/DeadsTheme");
    const Object& theme = *holder.Find("Theme");
    RunFrames();
    EXPECT_EQ(&RemoteTuningVariables::instance->GetObject(), &first);
    EXPECT_FALSE(theme.IsActive());

    // Scale zero stops game time, so listeners have to be told without waiting for it.
    Time::SetScale(0);
    Tune(R"({"deadsThemeOnMainMenu": true, "endessDeadsAdFrequency": 5, "amazonLink": "https://example.org"})");
    EXPECT_TRUE(theme.IsActive());
    EXPECT_EQ(RemoteTuningVariables::instance->endessDeadsAdFrequency, 5);
    EXPECT_EQ(RemoteTuningVariables::instance->amazonLink, "https://example.org");
    // An empty record takes back the earlier change instead of leaving it in force.
    Tune("{}");
    EXPECT_FALSE(theme.IsActive());

    // The log line counts the listeners left, so it shows that the destroyed holder took its own
    // away.
    holder.DestroyNow();
    EXPECT_THAT(LogText(), HasSubstr("REMOVED remote variable listener now we have 0 listeners"));
}

TEST_F(TuningTest, MistakesKeepTheDefaultsAndAreLogged) {
    Build(R"({"RemoteTuningVariables": {}})");
    // The 20000 nested brackets are balanced, yet they have to be turned down like the unclosed
    // text: at such a depth a recursive reader could run out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"endessDeadsAdFrequency": 5)", "tuning.json is not a well-formed"},
        {std::string(20000, '[') + std::string(20000, ']'), "tuning.json is not a well-formed"},
        {R"({"endessDeadsAdFrequency": "5"})", "endessDeadsAdFrequency has the wrong type"},
        {R"({"endessDeadsAdFrequency": 4294967301})", "endessDeadsAdFrequency has the wrong type"},
    };
    for (const auto& [json, complaint] : cases) {
        // The 9 must give way to the default 2, not survive the faulty text. The last case is 2^32
        // + 5, which would shrink to 5 if it were cut to 32 bits.
        Tune(R"({"endessDeadsAdFrequency": 9})");
        const int complaints = CountInLog(complaint);
        Tune(json);
        EXPECT_EQ(RemoteTuningVariables::instance->endessDeadsAdFrequency, 2) << complaint;
        EXPECT_EQ(CountInLog(complaint), complaints + 1) << complaint;
    }
}

TEST_F(SettingsTest, MistakesKeepTheDefaultsAndAreLogged) {
    // Each entry is judged by itself: 2.5 is kept although its neighbour `showsAds` is wrong.
    UseSettings(R"({"publisher": {"videoSeconds": 2.5, "showsAds": "no"}, "ads": {"readyPlacements": [1]},
                    "rewardService": {"token": 987654}, "links": 3, "colour": "red"})");
    EXPECT_EQ(Settings::Get().publisher.videoSeconds, 2.5f);
    EXPECT_TRUE(Settings::Get().publisher.showsAds);
    for (const char* named : {"publisher.showsAds", "ads.readyPlacements", "rewardService.token", "links", "colour"}) {
        EXPECT_THAT(LogText(), HasSubstr(named));
    }
    // A rejected token is named in the log, but its value must stay out of it.
    EXPECT_THAT(LogText(), Not(HasSubstr("987654")));

    // Neither -1 nor the unclosed text may leave the 2.5 from before: both end at the default 10.
    for (const char* json : {R"({"publisher": {"videoSeconds": -1}})", R"({"publisher": {"videoSeconds": 3)"}) {
        UseSettings(json);
        EXPECT_EQ(Settings::Get().publisher.videoSeconds, 10) << json;
    }
    EXPECT_THAT(LogText(), HasSubstr("settings.json is not a well-formed"));
}

TEST_F(SettingsTest, OnlyWebAndStoreLinksOpen) {
    for (const char* url : {"https://example.org/?a=1&b=2", "http://example.org", "market://details?id=x", "", "None",
                            "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https://a.b/ --flag",
                            "https://a.b/\nrm"}) {
        platform::LinkOpener::Open(url);
    }
    // Besides other schemes, this turns down text that looks like an option, a scheme with no
    // host, and addresses with a space or a line break.
    EXPECT_THAT(openedLinks,
                ElementsAre("https://example.org/?a=1&b=2", "http://example.org", "market://details?id=x"));
}

TEST_F(MenuExtrasTest, APageButtonIsThereOnlyWithItsLink) {
    UseSettings(R"({"links": {"privacyPolicy": "https://example.org/privacy", "feedback": "file:///feedback"}})");
    Build(R"({"SDKManager": {}})");
    Show("Services/PublisherPages");
    // `MoreGames` has no link, and the one for `Feedback` is of a scheme that does not open.
    EXPECT_FALSE(Click("MoreGames") || Click("Feedback"));
    EXPECT_TRUE(Click("PrivacyPolicy"));
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/privacy"));
    EXPECT_TRUE(Click("AgeNotice"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Age notice"));
}

TEST_F(MenuExtrasTest, PromotionsFollowTheLevelTheRemoteSwitchAndTheirLinks) {
    // The promotion is destroyed again so that the next click on `Card` cannot land on it. A click
    // that succeeds also opens the link, which fills `openedLinks`.
    const auto isOffered = [this](const char* promotion) {
        Object& shown = Show(promotion);
        const bool isClicked = Click("Card");
        shown.DestroyNow();
        return isClicked;
    };
    // Level 4 needs the link as well; at level 5 the link no longer helps.
    CampaignData::level = 4;
    EXPECT_FALSE(isOffered("Services/TolvarinAd"));
    UseSettings(R"({"links": {"otherGame": "https://example.org/t", "promotedGame": "market://q"}})");
    EXPECT_TRUE(isOffered("Services/TolvarinAd"));
    CampaignData::level = 5;
    EXPECT_FALSE(isOffered("Services/TolvarinAd"));

    EXPECT_FALSE(isOffered("Services/PopupAd"));
    Build(R"({"RemoteTuningVariables": {}})");
    EXPECT_FALSE(isOffered("Services/PopupAd"));
    Tune(R"({"isShowingQuessamPopupAd": true})");
    EXPECT_TRUE(isOffered("Services/PopupAd"));
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/t", "market://q"));
    EXPECT_THAT(*ReadFile(dataFolder / "analytics.jsonl"), HasSubstr("Ad Quessam Popup"));
}

TEST_F(MenuExtrasTest, TheVersionShowsOnlyOnceTheSceneTrackerExists) {
    Show("Ui/Plate");
    // The reference turns false once its object is gone, so it can show that the display was
    // removed.
    const engine::Ref<Object> early = &Instantiate("Services/VersionDisplay", Scene::FindByName("Plate(Clone)"));
    RunFrames();
    EXPECT_FALSE(early);
    Instantiate(GoogleAnalyticsBrindak::TEMPLATE);
    Show("Services/VersionDisplay");
    EXPECT_THAT(Widgets::VisibleTexts(), ElementsAre(MatchesRegex("v [0-9.]+")));
}

TEST_F(MenuExtrasTest, TheResetButtonHidesAndDeletesEverythingOnceShown) {
    Store::SetInt("hasSeenTheTutorial", 1);
    // The button starts out hidden, so the first click finds nothing until the test activates it.
    Object& button = Show("Services/HideBtn");
    EXPECT_FALSE(Click("HideBtn.OnClick"));
    button.SetActive(true);
    RunFrames();
    EXPECT_TRUE(Click("HideBtn.OnClick"));
    EXPECT_FALSE(Store::HasKey("hasSeenTheTutorial"));
}

}  // namespace
