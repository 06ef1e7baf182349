/*
 * Checks the calls that `ADHelper` and `SDKManager` make to the publisher's activity, and what
 * they do with its answers. The fixture puts a fake activity in place and then builds the manager.
 * The fake writes its calls into one string, which the tests compare with the exact text they
 * expect. Answers come back as the return value of a call, or later through `receiver`, by which a
 * test reports how a video ended. `outcomes` gathers what the callbacks were told.
 */
#include "services/ads/sdk_manager.h"

#include <nlohmann/json.hpp>

#include "platform/host.h"
#include "services/ads/ad_helper.h"
#include "support/services_test.h"

namespace {

using namespace game;
using platform::HostObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes each call down as it would be written in code.
class FakeActivity : public platform::PublisherActivity, public std::enable_shared_from_this<FakeActivity> {
public:
    // The call is written down before it can fail, so refused calls show up in `calls` too.
    // `CallError` is a refusal by the host, while the plain `runtime_error` is a fault that has to
    // be logged. `getSystemService` hands back this same object, which puts a call on the service
    // into the same record.
    Value Call(const std::string& method, const Arguments& arguments) override {
        calls += method + "(";
        for (const Value& argument : arguments) {
            if (&argument != &arguments.front()) calls += ",";
            const int* number = std::get_if<int>(&argument);
            calls += number ? std::to_string(*number) : "'" + std::get<std::string>(argument) + "'";
        }
        calls += ")";
        if (method == failing && isFaulty) throw std::runtime_error("templates/Host/Interlude.json: parse error");
        if (method == failing || failing == "*") throw platform::CallError("broken");
        if (method == "getSystemService") return shared_from_this();
        return answers[method];
    }

    std::string calls, failing;
    /// Fails by a fault of its own rather than by refusing.
    bool isFaulty = false;
    // A false here makes a video count as watched at once.
    std::map<std::string, Value> answers = {{"isShowAdButton", true}};
};

class SdkManagerTest : public ServicesTest {
protected:
    SdkManagerTest() {
        // Set before the manager is built, so that the fake is there from the manager's first call
        // on.
        platform::Platform::services.activity = activity;
        Build(R"({"SDKManager": {}})");
    }

    void Offer(const std::string& name) {
        // `name` is captured by copy, because the answer may come after this method has returned.
        ADHelper::ShowVideo([=, this] { outcomes += name + " won;"; }, [=, this] { outcomes += name + " lost;"; });
    }

    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
    std::string outcomes;
};

TEST_F(SdkManagerTest, CallsTheActivityByItsExactNames) {
    using Kind = GameAnalyticsType;
    // For the level events the expected code is the level in three digits and then a digit for the
    // kind: 7 passed gives 007 and 2, 42 over gives 042 and 3. `A01` is sent by its name, and its
    // 5 appears nowhere.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { ADHelper::ShowVideo({}); }, "isShowAdButton()showRewardVideoAd(1)"},
        {[] { ADHelper::ShowInter(); }, "showInterstitialAd(1)"},
        {[] { ADHelper::ShowInter2(); }, "showInterstitialAd(2)"},
        {ADHelper::ShowBanner, "closeBannerAd()closeBannerAd()showBannerAd('BOTTOM')"},
        {ADHelper::ShowDefaultBannerAd, "closeBannerAd()showDefaultBannerAd()"},
        {ADHelper::ShowNativeBannerAd, "closeBannerAd()showNativeBannerAd()"},
        {ADHelper::ShowFloatIcon, "showFloatIconAd()"},
        {ADHelper::CloseFloatIcon, "closeFloatIconAd()"},
        {ADHelper::OnRenderMain, "onRenderMain()"},
        {ADHelper::IsShowMode, "isShowMode()"},
        {ADHelper::IsShowModeGame, "isShowModeGame()"},
        {ADHelper::IsShowModeGameName, "isShowModeGameName()"},
        {ADHelper::IsShowMoreGame, "isShowMoreGame()"},
        {ADHelper::ShowMoreGame, "showMoreGame()"},
        {ADHelper::IsShowPrivacyPolicy, "isShowPrivacyPolicy()"},
        {ADHelper::ShowPrivacyPolicy, "showPrivacyPolicy()"},
        {ADHelper::IsShowFeedback, "isShowFeedback()"},
        {ADHelper::ShowFeedback, "showFeedback()"},
        {ADHelper::GetSDKConfig, "getSDKConf()"},
        {ADHelper::GetAPKChannel, "getApkChannel()"},
        {[] { ADHelper::Vibrate(40); }, "vibrateShort(40)"},
        {[] { SDKManager::Instance->CancelVirate(); }, "getSystemService('vibrator')cancel()"},
        {[] { ADHelper::GameAnalytics(Kind::level_pass_count, 7); }, "onEventAnalytics('level_pass_count','0072')"},
        {[] { ADHelper::GameAnalytics(Kind::level_over_count, 42); }, "onEventAnalytics('level_over_count','0423')"},
        {[] { ADHelper::GameAnalytics(Kind::level_start_count, 123); }, "onEventAnalytics('level_start_count','1231')"},
        {[] { ADHelper::GameAnalytics(Kind::A01, 5); }, "onEventAnalytics('node_count','A01')"},
        {[this] { PressKey(Key::ESCAPE); }, "quit()"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        // Emptying the record here leaves each case with its own calls only.
        EXPECT_EQ(std::exchange(activity->calls, ""), expected);
    }

    activity->failing = "*";
    for (const auto& [call, expected] : cases) EXPECT_NO_THROW(call()) << expected;
}

TEST_F(SdkManagerTest, AnswersItsDefaultWhenACallFailsOrAnswersNonsense) {
    activity->answers = {{"isShowMode", "7"}, {"isShowFeedback", true}, {"getSDKConf", R"({"a": 1})"}};
    EXPECT_EQ(ADHelper::IsShowMode(), "7");
    EXPECT_TRUE(ADHelper::IsShowFeedback());
    EXPECT_EQ(ADHelper::GetSDKConfig().dump(), R"({"a":1})");

    // A number where text is due, text where a flag is due and an unclosed JSON must give the same
    // defaults as calls that throw, which the `*` pass covers.
    activity->answers = {{"isShowMode", 7}, {"isShowFeedback", "yes"}, {"getSDKConf", "{"}};
    for (const char* failing : {"", "*"}) {
        activity->failing = failing;
        EXPECT_EQ(ADHelper::IsShowMode(), "1");
        EXPECT_EQ(ADHelper::IsShowModeGame(), "11");
        EXPECT_EQ(ADHelper::IsShowModeGameName(), "5");
        EXPECT_EQ(ADHelper::GetAPKChannel(), "");
        EXPECT_EQ(ADHelper::GetSDKConfig().dump(), "{}");
        EXPECT_FALSE(ADHelper::IsShowFeedback() || ADHelper::IsShowMoreGame() || ADHelper::IsShowPrivacyPolicy());
    }
}

TEST_F(SdkManagerTest, OnlyTheLatestRequestIsAnsweredAndOnlyOnce) {
    Offer("first");
    Offer("second");
    // The first success answers `second` and uses the request up, so the repeat and the late
    // failure change nothing.
    activity->receiver("OnShowVideoSuccessed", "1");
    activity->receiver("OnShowVideoSuccessed", "1");
    activity->receiver("OnShowVideoFailed", "1");
    // This callback asks for another video while it is being run. The manager therefore has to let
    // go of the old request before calling it, or the follow-up would be dropped with it.
    ADHelper::ShowVideo([this] { Offer("follow-up"); });
    activity->receiver("OnShowVideoSuccessed", "1");
    activity->receiver("OnShowVideoFailed", "1");
    EXPECT_EQ(outcomes, "second won;follow-up lost;");
}

TEST_F(SdkManagerTest, AVideoThatCannotBeShownFails) {
    activity->failing = "showRewardVideoAd";
    Offer("refused");
    activity->receiver("OnShowVideoSuccessed", "1");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Now the fake throws something other than `CallError`: the video still fails, but the error
    // is logged as well.
    activity->isFaulty = true;
    Offer("broken");
    EXPECT_EQ(outcomes, "refused lost;broken lost;");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Interlude.json")));
}

TEST_F(SdkManagerTest, AnAnswerAfterItsSceneHasGoneDoesNothing) {
    Offer("stale");
    OpenScene("Startup");
    activity->receiver("OnShowVideoSuccessed", "1");
    EXPECT_EQ(outcomes, "");
    EXPECT_EQ(Scene::FindAll<SDKManager>().size(), 1u);
}

TEST_F(SdkManagerTest, AVideoCountsAsWatchedWhenThereIsNoneToShow) {
    SDKManager::Instance->isPCB = true;
    Offer("pcb");
    SDKManager::Instance->isPCB = false;
    platform::Host::hasPublisher = false;
    Offer("no publisher");
    ADHelper::ShowInter();
    ADHelper::ShowBanner();
    EXPECT_EQ(activity->calls, "");

    platform::Host::hasPublisher = true;
    activity->answers["isShowAdButton"] = false;
    Offer("ads off");
    EXPECT_EQ(outcomes, "pcb won;no publisher won;ads off won;");
}

TEST_F(SdkManagerTest, ShowsTheLogoThatThePublisherNames) {
    // One digit per child in order, 1 for active. Whole numbers pick a child or none, as 3 does;
    // `1x` is no whole number and brings up the third child, as does an empty answer.
    const std::pair<HostObject::Value, const char*> cases[] = {
        {"0", "100"}, {"1", "010"}, {"3", "000"}, {"1x", "001"}, {{}, "001"}};
    for (const auto& [answer, expected] : cases) {
        activity->answers["LogoIndex"] = answer;
        std::string shown;
        for (const Object* variant : Show("Services/Logo").Children()) shown += variant->IsActive() ? "1" : "0";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(SdkManagerTest, AButtonAsksForOneInterstitialHoweverOftenItWasEnabled) {
    Object& button = Build(R"({"name": "Ad", "extends": "Ui/Button", "ShowInterstitialAd": {}})", &Show("Ui/Plate"));
    // Enabling the button a second time must not add a second reaction to the click.
    button.SetActive(false);
    button.SetActive(true);
    RunFrames();
    ASSERT_TRUE(Click("Ad"));
    EXPECT_EQ(activity->calls, "showInterstitialAd(1)");
}

TEST_F(SdkManagerTest, TheInterstitialTimerCountsGameTime) {
    Build(R"({"timingInsertScreen": {}})");
    RunSeconds(29);
    // These 60 seconds pass at scale zero and do not count. The timer sees 29 + 32 = 61 seconds in
    // all, in which it shows two, none of them in the first 29.
    Time::SetScale(0);
    RunSeconds(60);
    EXPECT_EQ(activity->calls, "");
    Time::SetScale(1);
    RunSeconds(32);
    EXPECT_EQ(activity->calls, "showInterstitialAd(1)showInterstitialAd(1)");
}

}  // namespace
