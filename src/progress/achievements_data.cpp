#include "progress/achievements_data.h"

#include "common/prelude.h"
#include "engine/store/store.h"
#include "platform/settings.h"
#include "progress/popups/achievement_popup.h"
#include "progress/record.h"
#include "services/google_play_manager.h"

namespace game {
namespace {

using Type = AchievementsData::AchievementType;

constexpr const char* KEY = "achievements";
constexpr double COMPLETED = 100;

struct Row {
    Type type;
    const char* name;
    const char* description;
};

constexpr Row ROWS[] = {
    {Type::FINISH_NORMAL, "Finish on Normal", "Finish the game on normal difficulty"},
    {Type::FINISH_HARD, "Finish on Hard", "Finish the game on hard difficulty"},
    {Type::FINISH_INSANE, "Finish on Insane", "Finish the game on insane difficulty"},
    {Type::FIRST_KILL_AS_ZUDIREDUVE, "First Kill As Zudireduve", "Kill an enemy unit while controlling a Zudireduve"},
    {Type::FIRST_KILL_AS_ARCHER, "First Kill As Derodare", "Kill an enemy unit while controlling a Derodare"},
    {Type::FIRST_KILL_AS_VORIDADA, "First Kill As Voridada", "Kill an enemy unit while controlling a Voridada"},
    {Type::FIRST_KILL_AS_RAZEREVA, "First Kill As Razereva", "Kill an enemy unit while controlling a Razereva"},
    {Type::FIRST_KILL_AS_GIANT, "First Kill As Giant", "Kill an enemy unit while controlling a Giant"},
    {Type::DAMAGE_FROM_BEHIND, "Damage From Behind", "Damage a unit from behind"},
    {Type::THROW_A_SPEAR, "Throw A Spear", "Throw a spear while controlling the Voridada"},
    {Type::SWORD_JUMP, "Sword Jump", "Perform a Zudireduve jump attack"},
    {Type::DROP_OFF_GOLD, "Drop Off Gold", "Drop off full bag of gold as the Miner"},
    {Type::MAX_POPULATION, "Max Population", "Build units to reach the max population limit within the game"},
    {Type::EIGHT_MINERS, "Full Economy", "Build 8 miners to have a full working economy"},
    {Type::PHALANX, "Phalanx", "Have 8 Voridadas stand together in a formation"},
    {Type::ARCHER_CLAN, "Archer Clan", "Build 12 archers"},
    {Type::FULL_MINER, "Max Miner", "Unlock all Miner upgrades"},
    {Type::FULL_DERODARE, "Max Derodare", "Unlock all Derodare upgrades"},
    {Type::FULL_ZUDIREDUVE, "Max Zudireduve", "Unlock all Zudireduve upgrades"},
    {Type::FULL_VORIDADA, "Max Voridada", "Unlock all Voridada upgrades"},
    {Type::FULL_RAZEREVA, "Max Razereva", "Unlock all Razereva upgrades"},
    {Type::FULL_STATUE, "Max Statue", "Unlock all Statue upgrades"},
    {Type::FULL_GIANT, "Max Giant", "Unlock all Giant upgrades"},
    {Type::DONT_NEED_NO_UPGRADES, "Don't Need No Upgrades", "Finish campaign without spending a single upgrade point"},
    {Type::WIN_NORMAL_CROWN, "Win Normal Crown", "Win Crown Of Varethos on Normal Difficulty"},
    {Type::WIN_HARD_CROWN, "Win Hard Crown", "Win Crown Of Varethos on Hard Difficulty"},
    {Type::WIN_INSANE_CROWN, "Win Insane Crown", "Win Crown Of Varethos on Insane Difficulty"},
    {Type::UNLOCK_ALL_AVATARS, "Unlock All Avatars", "Unlock All Avatars"},
    {Type::UNLOCK_DERODARE_AVATAR, "Unlock Derodare Avatar", "Unlock Derodare avatar within the Crown Of Varethos."},
    {Type::UNLOCK_VORIDADA_AVATAR, "Unlock Voridada Avatar", "Unlock Voridada avatar within the Crown Of Varethos."},
    {Type::UNLOCK_RAZEREVA_AVATAR, "Unlock Razereva Avatar", "Unlock Razereva avatar within the Crown Of Varethos."},
    {Type::UNLOCK_GIANT_AVATAR, "Unlock Giant Avatar", "Unlock Giant avatar within the Crown Of Varethos."},
    {Type::ENDLESS_DEAD_1_DAY, "Survived 1 Night", "Survived 1 Night"},
    {Type::ENDLESS_DEAD_5_DAY, "Survived 5 Nights", "Survived 5 Nights"},
    {Type::ENDLESS_DEAD_10_DAY, "Survived 10 Nights", "Survived 10 Nights"},
    {Type::ENDLESS_DEAD_20_DAY, "Survived 20 Nights", "Survived 20 Nights"},
    {Type::ENDLESS_DEAD_KILL_100, "100 Zombies Killed", "100 Zombies Killed"},
    {Type::ENDLESS_DEAD_KILL_1000, "1000 Zombies Killed", "1000 Zombies Killed"},
    {Type::ENDLESS_DEAD_KILL_VOSS_WITH_USER, "Killing the Voss", "While controlling a unit kill the Dead-Voss."},
    {Type::ENDLESS_DEAD_BARRICADE, "Barricade", "Construct a barricade in Endless Deads mode."},
    {Type::ENDLESS_DEAD_BRENNIC_LIVES, "Brennic Lives!", "Brennic the Voridada survives 10 nights."},
};

void ReportCompleted(const AchievementsData::Achievement& achievement, const char* logLabel) {
    GooglePlayManager::Service().ReportProgress(achievement.googlePlayId, COMPLETED, [logLabel](bool succeeded) {
        Log::Debug("{}{}", logLabel, succeeded ? "True" : "False");
    });
}

}  // namespace

void AchievementsData::InitAchievementDescriptions() {
    if (!achievements.empty()) return;
    const std::string& prefix = platform::Settings::Get().gamesService.achievementPrefix;
    for (const Row& row : ROWS) {
        const std::string id = fmt::format("{}{:03}", prefix, static_cast<int>(row.type));
        achievements[EnumName(row.type)] = {row.type, row.name, row.description, id};
    }
}

void AchievementsData::Load() {
    if (isLoaded) return;
    InitAchievementDescriptions();
    if (!Store::HasKey(KEY)) return;
    if (const Record stored = Record::Load(KEY)["achievementsUnlocked"]; stored.IsObject()) {
        achievementsUnlocked.clear();
        for (const auto& [name, value] : stored.Members()) {
            if (const auto flag = value.Flag()) achievementsUnlocked[name] = *flag;
        }
    }
    isLoaded = true;
}

void AchievementsData::Save() {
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
    const bool isReported = GooglePlayManager::Service().IsSignedIn();
    if (isReported) ReportCompleted(achievements.at(name), "Social Platform Unlock: ");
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
        if (achievement.googlePlayId != googlePlayId || isCompleted == IsUnlocked(name)) continue;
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
