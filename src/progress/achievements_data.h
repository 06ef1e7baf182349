#pragma once

#include <map>
#include <string>

#include "engine/core/enum_names.h"

namespace engine {
class Problems;
class Text;
}  // namespace engine

namespace game {

/// The achievements, and which of them the player has unlocked.
class AchievementsData {
public:
    ENGINE_MEMBER_ENUM(AchievementType, FINISH_NORMAL, FINISH_HARD, FINISH_INSANE, FIRST_KILL_AS_ZUDIREDUVE,
                       FIRST_KILL_AS_ARCHER, FIRST_KILL_AS_VORIDADA, FIRST_KILL_AS_RAZEREVA, FIRST_KILL_AS_GIANT,
                       DAMAGE_FROM_BEHIND, THROW_A_SPEAR, SWORD_JUMP, DROP_OFF_GOLD, MAX_POPULATION, EIGHT_MINERS,
                       PHALANX, ARCHER_CLAN, FULL_MINER, FULL_DERODARE, FULL_ZUDIREDUVE, FULL_VORIDADA, FULL_RAZEREVA,
                       FULL_STATUE, FULL_GIANT, DONT_NEED_NO_UPGRADES, WIN_NORMAL_CROWN, WIN_HARD_CROWN,
                       WIN_INSANE_CROWN, UNLOCK_ALL_AVATARS, UNLOCK_DERODARE_AVATAR, UNLOCK_VORIDADA_AVATAR,
                       UNLOCK_RAZEREVA_AVATAR, UNLOCK_GIANT_AVATAR, ENDLESS_DEAD_1_DAY, ENDLESS_DEAD_5_DAY,
                       ENDLESS_DEAD_10_DAY, ENDLESS_DEAD_20_DAY, ENDLESS_DEAD_KILL_100, ENDLESS_DEAD_KILL_1000,
                       ENDLESS_DEAD_KILL_VOSS_WITH_USER, ENDLESS_DEAD_BARRICADE, ENDLESS_DEAD_BRENNIC_LIVES);

    struct Achievement {
        AchievementType type{};
        /// Terms.
        std::string name, description;
        /// What the games service calls it.
        std::string googlePlayId;
    };

    /// By the name of the kind; filled by `Load`.
    static inline std::map<std::string, Achievement, std::less<>> achievements;

    static void InitAchievementDescriptions();
    /// For the content check: lays every achievement's title and description out where a card or popup shows them.
    static void CheckShownIn(engine::Problems& problems, const engine::Text& title, const engine::Text& description);
    static void Load();
    static void Save();
    /// Takes the name of a kind.
    static bool IsUnlocked(std::string_view achievement);
    /// Tells the games service, or shows the game's own popup when the player is not signed in to it.
    static void Unlock(AchievementType kind);
    /// Lets the games service and the local set each learn what the other holds.
    static void SyncWithGooglePlay();

private:
    static void SyncOne(std::string_view googlePlayId, bool isCompleted);

    static inline std::map<std::string, bool, std::less<>> achievementsUnlocked;
    static inline bool isLoaded = false;
};

}  // namespace game
