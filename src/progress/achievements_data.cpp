/*
 * Holds the table of achievements and the set of those unlocked, and keeps the set in line with
 * the games service. The table is built once from the enum, and the set is read from the store by
 * Load, which the lookups call themselves. Unlock reports to the service when the player is signed
 * in and shows a popup otherwise, while SyncWithGooglePlay compares each achievement that the
 * service returns with the local set.
 */
#include "progress/achievements_data.h"

#include <ranges>

#include "common/prelude.h"
#include "common/text_forms.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
#include "progress/popups/achievement_popup.h"
#include "progress/record.h"
#include "services/games/google_play_manager.h"

namespace game {
namespace {

using Type = AchievementsData::AchievementType;

constexpr const char* KEY = "achievements";  // plain string: a stored key
constexpr double COMPLETED = 100;

void ReportCompleted(const AchievementsData::Achievement& achievement, const char* logLabel) {
    // The lambda keeps the bare pointer until the service answers, so the label must be a string
    // literal or live as long.
    GooglePlayManager::Service().ReportProgress(achievement.googlePlayId, COMPLETED, [logLabel](bool succeeded) {
        Log::Debug("{}{}", logLabel, FlagText(succeeded));
    });
}

}  // namespace

void AchievementsData::InitAchievementDescriptions() {
    if (!achievements.empty()) return;
    const std::string& prefix = platform::Settings::Get().gamesService.achievementPrefix;
    for (const Type type : EnumValues<Type>()) {
        const std::string& name = EnumName(type);
        // The enum's number is part of the identifier, at least three digits long: 7 gives the
        // prefix and 007. Reordering the kinds would therefore point them at other achievements of
        // the service.
        const std::string id = fmt::format("{}{:03}", prefix, static_cast<int>(type));
        achievements[name] = {type, name + "_TITLE", name + "_DESCRIPTION", id};
    }
}

void AchievementsData::CheckShownIn(Problems& problems, const Text& title, const Text& description) {
    // Needs only the table, so the stored set is not read for a content check.
    InitAchievementDescriptions();
    for (const Achievement& entry : achievements | std::views::values) {
        title.CheckTerm(problems, entry.name);
        description.CheckTerm(problems, entry.description);
    }
}

void AchievementsData::Load() {
    if (isLoaded) return;
    InitAchievementDescriptions();
    // Without a stored record `isLoaded` stays false, so a later call looks again, and reads the
    // record once Save has made one.
    if (!Store::HasKey(KEY)) return;
    if (const Record stored = Record::Load(KEY)["achievementsUnlocked"]; stored.IsObject()) {
        achievementsUnlocked.clear();
        for (const auto& [name, value] : stored.Members()) {
            // A value that is not a flag is passed over, and its achievement counts as locked.
            if (const auto flag = value.Flag()) achievementsUnlocked[name] = *flag;
        }
    }
    isLoaded = true;
}

void AchievementsData::Save() {
    // The names of the enum are the stored keys, so renaming a kind would lose its unlocked state.
    Record::Of({{"achievementsUnlocked", achievementsUnlocked}}).StoreAs(KEY);
    Store::Flush();
}

bool AchievementsData::IsUnlocked(std::string_view achievement) {
    Load();
    const auto found = achievementsUnlocked.find(achievement);
    return found != achievementsUnlocked.end() && found->second;
}

void AchievementsData::Unlock(AchievementType kind) {
    Load();
    const std::string& name = EnumName(kind);
    // Asked once, so that the report and the popup below exclude each other.
    const bool isReported = GooglePlayManager::Service().IsSignedIn();
    // Comes before the test for an earlier unlock, so an achievement earned offline is reported
    // when it is earned again while signed in.
    if (isReported) ReportCompleted(achievements.at(name), "Social Platform Unlock: ");
    // Past this point the unlock is new, so the popup does not appear twice for one achievement.
    if (IsUnlocked(name)) return;

    achievementsUnlocked[name] = true;
    Log::Debug("Unlock: {}", name);
    Save();
    if (!isReported) AchievementPopup::AddShowAchievement(name);
}

void AchievementsData::SyncWithGooglePlay() {
    Load();
    if (!GooglePlayManager::Service().IsSignedIn()) return;
    GooglePlayManager::Service().LoadAchievements([](const std::vector<GamesService::Achievement>& known) {
        for (const GamesService::Achievement& entry : known) SyncOne(entry.id, entry.completed);
    });
}

void AchievementsData::SyncOne(std::string_view googlePlayId, bool isCompleted) {
    for (const auto& [name, achievement] : achievements) {
        // Equal states need nothing. IsUnlocked may call Load inside this loop, which is harmless
        // to the iteration because the table is already filled and is not built again.
        if (achievement.googlePlayId != googlePlayId || isCompleted == IsUnlocked(name)) continue;
        // When the states differ, the completed side wins: the local set takes over the service's
        // unlock, or the service is told of the local one.
        if (isCompleted) {
            Log::Debug("Sync achievement: {}", name);
            achievementsUnlocked[name] = true;
        } else {
            Log::Debug("Sync achievement with google: {}", name);
            ReportCompleted(achievement, "Google Play Unlock: ");
        }
    }
}

}  // namespace game
