/*
 * Checks the small extras of the menu, each of which shows only under its own condition: a link in
 * the settings, a campaign level, a remote switch, or an object that must exist first. The tests
 * set the condition, instantiate the template, and take a successful click or a visible text as
 * proof that it is there.
 */
#include "engine/store/store.h"
#include "progress/campaign_data.h"
#include "services/analytics/google_analytics_brindak.h"
#include "support/services_test.h"

namespace {

using namespace game;
using namespace testing;

using MenuExtrasTest = ServicesTest;

TEST_F(MenuExtrasTest, APageButtonIsThereOnlyWithItsLink) {
    UseSettings(R"({"links": {"privacyPolicy": "https://example.org/privacy", "feedback": "file:///feedback"}})");
    Build(R"({"SDKManager": {}})");
    Show("Services/PublisherPages");
    // One has no link at all and the other a file link, which does not count.
    EXPECT_FALSE(Click("MoreGames") || Click("Feedback"));
    EXPECT_TRUE(Click("PrivacyPolicy"));
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/privacy"));
    EXPECT_TRUE(Click("AgeNotice"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Age notice"));
}

TEST_F(MenuExtrasTest, PromotionsFollowTheLevelTheRemoteSwitchAndTheirLinks) {
    const auto isOffered = [this](const char* promotion) {
        Object& shown = Show(promotion);
        const bool isClicked = Click("Card");
        // Removed at once, so that the next click on "Card" cannot hit this one.
        shown.DestroyNow();
        return isClicked;
    };
    CampaignData::level = 4;
    EXPECT_FALSE(isOffered("Services/TolvarinAd"));
    UseSettings(R"({"links": {"otherGame": "https://example.org/t", "promotedGame": "market://q"}})");
    EXPECT_TRUE(isOffered("Services/TolvarinAd"));
    // The link is still set, so the level alone now withholds the promotion.
    CampaignData::level = 5;
    EXPECT_FALSE(isOffered("Services/TolvarinAd"));

    EXPECT_FALSE(isOffered("Services/PopupAd"));
    // The tuning object alone is not enough; its switch must be on as well.
    Build(R"({"RemoteTuningVariables": {}})");
    EXPECT_FALSE(isOffered("Services/PopupAd"));
    Tune(R"({"isShowingQuessamPopupAd": true})");
    EXPECT_TRUE(isOffered("Services/PopupAd"));
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/t", "market://q"));
    EXPECT_THAT(*ReadFile(dataFolder / "analytics.jsonl"), HasSubstr("Ad Quessam Popup"));
}

TEST_F(MenuExtrasTest, TheVersionShowsOnlyOnceTheSceneTrackerExists) {
    Show("Ui/Plate");
    // The reference turns false when its object is destroyed, which shows that the display removed
    // itself.
    const engine::Ref<Object> early = &Instantiate("Services/VersionDisplay", Scene::FindByName("Plate(Clone)"));
    RunFrames();
    EXPECT_FALSE(early);
    Instantiate(GoogleAnalyticsBrindak::TEMPLATE);
    Show("Services/VersionDisplay");
    EXPECT_THAT(Widgets::VisibleTexts(), ElementsAre(MatchesRegex("v [0-9.]+")));
}

TEST_F(MenuExtrasTest, TheResetButtonHidesAndDeletesEverythingOnceShown) {
    Store::SetInt("hasSeenTheTutorial", 1);
    Object& button = Show("Services/HideBtn");
    // The button starts hidden, so nothing can be deleted until it is made active.
    EXPECT_FALSE(Click("HideBtn.OnClick"));
    button.SetActive(true);
    RunFrames();
    EXPECT_TRUE(Click("HideBtn.OnClick"));
    EXPECT_FALSE(Store::HasKey("hasSeenTheTutorial"));
}

}  // namespace
