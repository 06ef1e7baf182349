#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "common/prelude.h"

namespace game {

/// The record of the current save slot, and the template that tunes the difficulties.
///
/// The upgrade queries load the record again, so whoever changes a field saves right away.
class CampaignData : public Component {
public:
    /// The computer side's multipliers.
    struct DifficultyModifiers {
        static void Describe(Schema<DifficultyModifiers>& schema);

        float health = 1;
        float damage = 1;
        float unitCost = 1;
        int extraMiners = 0;
    };
    using UpgradeLevels = std::map<std::string, int, std::less<>>;

    static constexpr int CAMPAIGN_SAVE_SLOTS = 3;
    static constexpr int TOURNAMENT_SAVE_SLOT = 10;
    static constexpr int ENDLESS_DEADS_SAVE_SLOT = 11;
    static constexpr int MAX_UPGRADE_POINTS = 99;
    static constexpr int NORMAL = 0, HARD = 1, INSANE = 2;
    static constexpr std::array levels{"level1", "level2", "level3", "level4",  "level5",  "level6",
                                       "level7", "level8", "level9", "level10", "level11", "level12"};
    static constexpr int LAST_LEVEL = levels.size();

    static constexpr const char* U_MINER_BAG = "miner_bag";
    static constexpr const char* U_MINER_PICKAXE = "miner_pickaxe";
    static constexpr const char* U_STATUE_INCOME = "statue_income";
    static constexpr const char* U_STATUE_HEALTH = "statue_health";
    static constexpr const char* U_CASTLE_ARCHER = "castle_archer";
    static constexpr const char* U_ZUDIREDUVE_SWORD = "zudireduve_sword";
    static constexpr const char* U_ZUDIREDUVE_SPEED = "zudireduve_speed";
    static constexpr const char* U_DERODARE_ARROW = "derodare_arrow";
    static constexpr const char* U_VORIDADA_HELMET = "voridada_helmet";
    static constexpr const char* U_VORIDADA_SPEAR = "voridada_spear";
    static constexpr const char* U_VORIDADA_SHIELD = "voridada_shield";
    static constexpr const char* U_RAZEREVA_SUMMON = "razereva_summon";
    static constexpr const char* U_RAZEREVA_STUN = "razereva_stun";
    static constexpr const char* U_GIANT_HEALTH = "giant_health";
    static constexpr const char* U_ENDLESS_BARRICADE = "endless_barricade";

    /// The next level to play, from 1.
    static inline int level = 1;
    static inline int difficulty = NORMAL;
    static inline int upgradePoints = 0;
    /// Seconds spent in won matches, and in all matches, until the campaign was finished.
    static inline float time = 0, totalTime = 0;
    static inline bool hasShownAttackTip = false;
    static inline bool hasShownDefendTip = false;
    static inline bool isCampaignFinished = false;
    /// The level picked on the map of a finished campaign; one past the last until one is picked.
    static inline int finishedCampaignLevelSelected = LAST_LEVEL + 1;
    static inline bool isTrackingTotalPlayTime = false;
    static inline UpgradeLevels upgrades;
    static inline int saveSlotIndex = 0;
    static inline bool isLoaded = false;
    static inline Ref<CampaignData> data;

    DifficultyModifiers normalModifiers, hardModifiers, insaneModifiers;
    DifficultyModifiers normalTournamentModifiers, hardTournamentModifiers, insaneTournamentModifiers;

    static void Describe(Schema<CampaignData>& schema);
    void Check(Problems& problems) const override;

    static CampaignData& GetData();
    /// Reads the current slot, or writes a fresh record if it has none.
    static void Load();
    static void Save();

    static bool IsInTournamentMode() { return saveSlotIndex == TOURNAMENT_SAVE_SLOT; }
    static bool IsInEndlessDeadsMode() { return saveSlotIndex == ENDLESS_DEADS_SAVE_SLOT; }
    static bool DoesACampaignSaveExist();
    static DifficultyModifiers GetDifficultyModifier();
    /// Does not save.
    static void SetDifficulty(int value) { difficulty = value; }
    /// The difficulty's translated name; empty for a number that is none.
    static std::string DifficultyToString(int value);
    /// The term of a difficulty's name; none for a number that is none.
    static const char* DifficultyTerm(int value);

    /// Records a won level; false when it was the last.
    static bool NextLevel();
    /// Does not save.
    static bool PreviousLevel();

    static void InitUpgrades();
    /// Spends a point on the upgrade and returns its level; 0 when there is no point to spend.
    static int Upgrade(std::string_view key);
    static bool SpendUpgradePoint();
    /// Grants one point.
    static void AddUpgradePoints();
    static int GetUpgradeLevel(std::string_view key);
    static int GetUpgradeMaxLevel(std::string_view key);
    static bool IsUpgrade(std::string_view key);
    /// Every upgrade's key, the barricade's too.
    static std::vector<std::string_view> UpgradeKeys();
    /// These two give terms, empty for an unknown key.
    static std::string GetUpgradeTitle(std::string_view key);
    /// Each upgrade's title and description, for the check of the armory that shows them.
    static std::vector<std::pair<std::string_view, std::string_view>> UpgradeTerms();
    static std::string GetUpgradeDescription(std::string_view key);

    /// Does not load.
    static void SetSaveSlot(int slot);
    /// The store key of the current slot.
    static std::string GetSaveSlotFromIndex();
    /// Replaces the current slot's record with a fresh one.
    static void Reset();
    /// Deletes a slot's record, and forgets the level, points and upgrades in memory.
    static void ResetSlot(int slot);
    static void DeleteSaveSlot(int slot);

    /// These read a slot without switching to it; an empty one gives -1, -1, 0 and false.
    static int GetSaveSlotProgress(int slot);
    static int GetSaveSlotDifficulty(int slot);
    static float GetSaveSlotTime(int slot);
    static bool GetSaveSlotIsFinished(int slot);

private:
    static inline UpgradeLevels upgradeMaxLevels;
    static inline std::map<std::string, std::string, std::less<>> upgradeTitles, upgradeDescriptions;
};

}  // namespace game
