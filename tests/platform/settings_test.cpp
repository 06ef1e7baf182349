/*
 * Feeds settings.json faulty values and the link opener a mix of URLs, then checks which ones are
 * accepted. The settings are read through Settings::Get and the complaints through the log text.
 */
#include "platform/settings.h"
#include "support/services_test.h"

namespace {

using namespace game;
using namespace testing;
using platform::Settings;

using SettingsTest = ServicesTest;

TEST_F(SettingsTest, MistakesKeepTheDefaultsAndAreLogged) {
    // One object holds a good and a bad value: videoSeconds is taken while showsAds keeps its
    // default of true.
    UseSettings(R"({"publisher": {"videoSeconds": 2.5, "showsAds": "no"}, "ads": {"readyPlacements": [1]},
                    "rewardService": {"token": 987654}, "links": 3, "colour": "red"})");
    EXPECT_EQ(Settings::Get().publisher.videoSeconds, 2.5f);
    EXPECT_TRUE(Settings::Get().publisher.showsAds);
    for (const char* named : {"publisher.showsAds", "ads.readyPlacements", "rewardService.token", "links", "colour"}) {
        EXPECT_THAT(LogText(), HasSubstr(named));
    }
    // The log has to name the token's key without repeating its value.
    EXPECT_THAT(LogText(), Not(HasSubstr("987654")));

    // A negative number and a text that breaks off both lead back to 10, not to the 2.5 loaded
    // before.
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
    EXPECT_THAT(openedLinks,
                ElementsAre("https://example.org/?a=1&b=2", "http://example.org", "market://details?id=x"));
}

}  // namespace
