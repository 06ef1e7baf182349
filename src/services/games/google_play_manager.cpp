/*
 * Runs sign-in for the games service and remembers its result in the store, so that the next run's
 * Init knows whether to try by itself. Login activates the service before it authenticates; the
 * result arrives in a callback.
 */
#include "services/games/google_play_manager.h"

#include "engine/store/store.h"
#include "platform/host.h"
#include "progress/achievements_data.h"
#include "services/ads/ad_helper.h"

namespace game {

constexpr const char* LOGIN_KEY = "GooglePlayLogin";

void GooglePlayManager::Init() {
    ADHelper::Log("Init Google Play Games");
    if (std::exchange(isInited, true)) return;
    // The flag defaults to true, so a first run tries; a failed attempt stores false, and later
    // runs wait for a Login that succeeds.
    if (platform::Host::isTouch && Store::GetFlag(LOGIN_KEY, true)) Login();
}

bool GooglePlayManager::IsLoggedIn() {
    return Service().IsSignedIn();
}

void GooglePlayManager::Login() {
    Log::Debug("Login to google play games");
    Activate();
    Service().Authenticate([](bool succeeded) {
        if (succeeded) AchievementsData::SyncWithGooglePlay();
        Store::SetFlag(LOGIN_KEY, succeeded);
        Store::Flush();
    });
}

void GooglePlayManager::Activate() {
    using Kind = AchievementsData::AchievementType;
    // Comes before the loop, which copies the descriptions.
    AchievementsData::InitAchievementDescriptions();
    std::vector<GamesService::AchievementText> texts;
    for (const Kind kind : EnumValues<Kind>()) {
        const AchievementsData::Achievement& achievement = AchievementsData::achievements.at(EnumName(kind));
        texts.push_back({achievement.googlePlayId, achievement.name, achievement.description});
    }
    Service().Activate(std::move(texts));
}

void GooglePlayManager::ShowAchievements() {
    if (!IsLoggedIn()) Login();
    if (Service().IsActive()) Service().ShowAchievements();
}

void GooglePlayManager::ShowLeaderboards() {
    if (!IsLoggedIn()) Login();
    if (Service().IsActive()) Service().ShowLeaderboards();
}

}  // namespace game
