/*
 * Checks the games service and the analytics through what they leave behind: the profile and event
 * files in the data folder, the stored login answer and the texts on screen. Most tests sign in
 * through SignIn(), act, and then read the profile with ProfileAfterRestart(), so that they judge
 * what was saved and not what is in memory. The quest test stands apart and fetches a picture from
 * a local server.
 */
#include <SDL_image.h>

#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "platform/host.h"
#include "platform/local/analytics_file.h"
#include "platform/local/games_profile.h"
#include "progress/achievements_data.h"
#include "services/analytics/brindak_analytics.h"
#include "services/games/google_play_manager.h"
#include "services/games/google_play_quest.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace game;
using namespace testing;
using platform::GamesProfile;

class GamesServiceTest : public ServicesTest {
protected:
    void SignIn() {
        GooglePlayManager::Login();
        RunFrames(3);
    }

    GamesProfile ProfileAfterRestart() {
        // Settings are applied anew before the file is read. Call this last, as the settings in
        // use before are replaced.
        UseSettings("{}");
        return GamesProfile::Read(dataFolder / "games_profile.json");
    }
};

TEST_F(GamesServiceTest, APhoneSignsInOnceAtStartAndRemembersARefusal) {
    UseSettings(R"({"gamesService": {"allowsSignIn": false}})");
    platform::Host::isTouch = true;
    GooglePlayManager::Init();
    // The second call must not try again, hence the single login in the log.
    GooglePlayManager::Init();
    RunFrames(2);
    EXPECT_EQ(CountInLog("Login to google play games"), 1);
    EXPECT_FALSE(GooglePlayManager::IsLoggedIn());
    // The default of -1 tells a remembered refusal, 0, from an answer that was never stored.
    EXPECT_EQ(Store::GetInt("GooglePlayLogin", -1), 0);
}

TEST_F(GamesServiceTest, AfterARefusalOnlyTheButtonSignsInAndThenGivesWayToTheLeaderboards) {
    platform::Host::isTouch = true;
    // Stands for a refusal in an earlier run, after which Init() leaves signing in to the button.
    Store::SetInt("GooglePlayLogin", 0);
    GooglePlayManager::Init();
    Show("Services/GamesButtons");
    EXPECT_FALSE(Click("Leaderboards"));
    ASSERT_TRUE(Click("SignIn"));
    RunFrames(2);
    EXPECT_EQ(Store::GetInt("GooglePlayLogin"), 1);
    EXPECT_FALSE(Click("SignIn"));
    ASSERT_TRUE(Click("Leaderboards"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Most endless nights"));
    PressKey(Key::ESCAPE);
    EXPECT_FALSE(Shows("Most endless nights"));
}

TEST_F(GamesServiceTest, AchievementsReachTheProfileAndAreAnnounced) {
    using Kind = AchievementsData::AchievementType;
    Translations::SetLanguage("zh");
    // Unlocked before signing in, yet it must be in the profile in the end.
    AchievementsData::Unlock(Kind::PHALANX);
    SignIn();
    AchievementsData::Unlock(Kind::SWORD_JUMP);
    const auto& all = AchievementsData::achievements;
    EXPECT_TRUE(RunUntil([&] { return Shows("成就已解锁：" + Translations::Get("SWORD_JUMP_TITLE")); }));
    EXPECT_THAT(ProfileAfterRestart().achievements,
                UnorderedElementsAre(all.at("PHALANX").googlePlayId, all.at("SWORD_JUMP").googlePlayId));
}

TEST_F(GamesServiceTest, BoardsRankTimesUpwardsNightsDownwardsAndKeepTodayApart) {
    double now = 1e9;
    WallClock::SetSource([&now] { return now; });
    SignIn();
    GamesService& service = GooglePlayManager::Service();
    // 3725000 milliseconds are 1:02:05, as shown below. The shorter time, 61000, ranks first
    // although it was reported later.
    for (const int milliseconds : {3725000, 61000}) service.ReportScore(Leaderboard::CAMPAIGN_HARD, milliseconds, {});
    for (int nights = 20; nights < 35; ++nights) service.ReportScore(Leaderboard::ENDLESS_NIGHTS, nights, {});
    // A day later, so the fifteen scores above no longer count as today's.
    now += 24 * 3600;
    service.ReportScore(Leaderboard::ENDLESS_NIGHTS, 17, {});

    service.ShowLeaderboard(Leaderboard::ENDLESS_NIGHTS, GamesService::TimeSpan::DAILY);
    RunSeconds(0.5f);
    // Today's 17 shows although it is the lowest of all the nights, and yesterday's best of 34
    // does not.
    EXPECT_TRUE(Shows("17"));
    EXPECT_FALSE(Shows("34"));
    service.ShowLeaderboards();
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("1:02:05"));
    GamesProfile profile = ProfileAfterRestart();
    EXPECT_EQ(profile.scores["campaign-hard"].at(0).value, 61000);
    EXPECT_EQ(profile.scores["endless-nights"].at(0).value, 34);
    // Sixteen scores were reported, so the list is cut, but the best one stays at its head.
    EXPECT_EQ(profile.scores["endless-nights"].size(), 11u);
    // The source refers to a local variable and must be gone before that is.
    WallClock::SetSource(nullptr);
}

TEST_F(GamesServiceTest, EventsAreAlwaysLoggedButCountedOnlyWhileSignedIn) {
    // Before signing in, this adds nothing to the kills, but still writes its line.
    BrindakAnalytics::ReportEvent("Early", GameEvent::KILLS);
    SignIn();
    // A negative amount is counted by its size, 5, while the log keeps the -5.
    BrindakAnalytics::ReportEvent("Gems", GameEvent::SKIP_WAIT, -5);
    // Counts as one kill whatever its data says; with the 2 of the next call that makes 3.
    BrindakAnalytics::ReportEvent("Night", {{"nights", 3}}, GameEvent::KILLS);
    BrindakAnalytics::ReportEvent(GameEvent::KILLS, 2);
    BrindakAnalytics::ReportEvent("Plain");

    EXPECT_THAT(ProfileAfterRestart().events, ElementsAre(Pair("kills", 3), Pair("skip-wait", 5)));
    const std::string lines = *ReadFile(dataFolder / "analytics.jsonl");
    // Five calls give four lines, because the one with only a game event and an amount is counted
    // but not logged.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 4);
    EXPECT_THAT(lines, HasSubstr(R"("event":"Gems","data":{"increment":-5}})"));
}

TEST_F(GamesServiceTest, TheAnalyticsFileStaysBelowItsCap) {
    for (int i = 0; i < 100; ++i) BrindakAnalytics::ReportEvent(std::string(20000, 'x'));
    EXPECT_LE(std::filesystem::file_size(dataFolder / "analytics.jsonl"), platform::AnalyticsFile::LARGEST_SIZE);
}

TEST_F(GamesServiceTest, ADamagedProfileIsSetAside) {
    // Valid JSON of the wrong shape: a number where a list is expected.
    ReplaceFile(dataFolder / "games_profile.json", R"({"achievements": 5})");
    UseSettings("{}");
    SignIn();
    EXPECT_TRUE(GooglePlayManager::IsLoggedIn());
    // The old content is kept unchanged under a new name, and signing in still works.
    EXPECT_EQ(ReadFile(dataFolder / "games_profile.json.damaged1"), R"({"achievements": 5})");
}

TEST_F(GamesServiceTest, AQuestShowsOnceItsPictureHasArrived) {
    // Keeps a proxy set up on the machine from catching the request to the local server.
    setenv("no_proxy", "*", 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, (dataFolder / "quest.png").c_str());
    SDL_FreeSurface(surface);
    const Object& panel = Build(R"({"Image": {}, "GooglePlayQuest": {"displayIcon": "."}})");
    // The routine gets an object of its own, since the panel is inactive until the picture is
    // there.
    Behaviour& runner = Object::Create("Runner").AddComponent<Behaviour>();
    RunFrames();
    ASSERT_FALSE(panel.IsActive());

    const LoopbackServer server({.body = ReadFile(dataFolder / "quest.png")});
    runner.StartRoutine(GooglePlayQuest::instance->LoadQuestImage(server.Url()));
    ASSERT_TRUE(RunUntil([&] {
        // A real pause in each round gives the server time to answer, as simulated frames alone
        // may pass too quickly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return panel.IsActive();
    }));
    // The box is centred, so a picture of 6 by 4 reaches 3 and 2 from its middle.
    EXPECT_EQ(panel.GetComponent<Image>()->sprite->box.max, Vec2(3, 2));
}

}  // namespace
