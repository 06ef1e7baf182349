/*
 * Keeps the campaign's progress in fields and in the store, with one text per save slot. Load puts
 * the current slot's text over the fields and Save writes them back. The lookups of an upgrade's
 * level, maximum or texts call Load each time, so a change to a stored field must be saved before
 * the next of them, or it is lost. StoredSlot parses a slot for Load and for the slot summaries,
 * which leave the fields alone. The difficulty modifiers come from a catalogue that Load fetches.
 */
#include "progress/campaign_data.h"

#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "progress/catalogue.h"
#include "progress/record.h"
#include "screens/campaign/map_trail.h"

namespace game {
namespace {

constexpr int DEFAULT_MAX_UPGRADE_LEVEL = 3;
constexpr int POINTS_PER_LEVEL = 2;
/// On reaching this level the player's fighters trade their clubs for swords.
constexpr int FREE_SWORD_LEVEL = 4;
// Indexed by the difficulty's value, so the order must stay that of NORMAL, HARD and INSANE.
constexpr std::array DIFFICULTY_TERMS{"Normal"_term, "Hard"_term, "Insane"_term};

struct UpgradeInfo {
    const char* key;
    const char* title;
    const char* description;
    int maxLevel = DEFAULT_MAX_UPGRADE_LEVEL;
};

// The one source for the upgrade lookup tables, the key list and the content check. The order here
// is the order in which UpgradeKeys and UpgradeTerms return them. An entry without a number has
// the default maximum of 3.
constexpr UpgradeInfo UPGRADES[] = {
    {CampaignData::U_MINER_BAG, "Miner Bag"_term, "Miner Bag Description"_term},
    {CampaignData::U_MINER_PICKAXE, "Miner Pick Axe"_term, "Miner Pickaxe Description"_term},
    {CampaignData::U_STATUE_INCOME, "Statue Crown"_term, "Statue Income Description"_term},
    {CampaignData::U_STATUE_HEALTH, "Statue Size"_term, "Statue Health Description"_term},
    {CampaignData::U_CASTLE_ARCHER, "Castle Archer"_term, "Castle Archer Description"_term},
    {CampaignData::U_ZUDIREDUVE_SWORD, "Zudireduve Sword"_term, "Zudireduve Sword Description"_term, 4},
    {CampaignData::U_ZUDIREDUVE_SPEED, "Zudireduve Helmet"_term, "Zudireduve Speed Description"_term},
    {CampaignData::U_DERODARE_ARROW, "Derodare Quiver"_term, "Derodare Arrow Description"_term},
    {CampaignData::U_VORIDADA_HELMET, "Voridada Helmet"_term, "Voridada Helmet Description"_term},
    {CampaignData::U_VORIDADA_SPEAR, "Voridada Spear"_term, "Voridada Spear Description"_term},
    {CampaignData::U_VORIDADA_SHIELD, "Voridada Shield"_term, "Voridada Shield Description"_term},
    {CampaignData::U_RAZEREVA_SUMMON, "Razereva Hat"_term, "Razereva Summon Description"_term},
    {CampaignData::U_RAZEREVA_STUN, "Razereva Staff"_term, "Razereva Stun Description"_term},
    {CampaignData::U_GIANT_HEALTH, "Giant Growth"_term, "Giant Health Description"_term},
    {CampaignData::U_ENDLESS_BARRICADE, "Endless Barricade Title"_term, "Endless Barricade Description"_term},
};

// The fallback's type is not deduced but taken from the map, so a literal such as "" converts to
// what the map holds. The result is a copy and does not depend on the map's life.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

std::string SlotKey(int slot) {
    return "campaign" + std::to_string(slot);
}

/// What a slot's text says. A field that it lacks is none, or has the value of a fresh record.
struct StoredSlot {
    StoredSlot() = default;
    StoredSlot(std::string slotText, const CampaignData::UpgradeLevels& maxLevels) : text(std::move(slotText)) {
        // Parses the member, because `slotText` has been moved from by now.
        const Record record = Record::Parse(text);
        level = record["level"].Int(1, CampaignData::LAST_LEVEL);
        difficulty = record["difficulty"].Int(CampaignData::NORMAL, CampaignData::INSANE);
        upgradePoints = record["upgradePoints"].Int().value_or(0);
        time = record["time"].Float().value_or(0);
        hasShownAttackTip = record["hasShownAttackTip"].Flag().value_or(false);
        hasShownDefendTip = record["hasShownDefendTip"].Flag().value_or(false);
        isCampaignFinished = record["isCampaignFinished"].Flag().value_or(false);
        levelSelected = record["finishedCampaignLevelSelected"].Int(1, CampaignData::LAST_LEVEL + 1);
        isTrackingTotalPlayTime = record["isTrackingTotalPlayTime"].Flag();
        totalTime = record["totalTime"].Float().value_or(0);
        for (const auto& [key, value] : record["upgrades"].Members()) {
            // The caller passes the maximums in, so Load has to fill that table before it parses a
            // slot. A key that the table lacks gets 3.
            const int maxLevel = ValueOr(maxLevels, key, DEFAULT_MAX_UPGRADE_LEVEL);
            if (const auto bought = value.Int(0, maxLevel)) upgrades[key] = *bought;
        }
    }

    std::string text;
    // These stay optional so that Load can tell a missing value from a stored one and choose its
    // own replacement.
    std::optional<int> level, difficulty, levelSelected;
    std::optional<bool> isTrackingTotalPlayTime;
    int upgradePoints = 0;
    float time = 0, totalTime = 0;
    bool hasShownAttackTip = false, hasShownDefendTip = false, isCampaignFinished = false;
    CampaignData::UpgradeLevels upgrades;
};

StoredSlot Summary(int slot) {
    // Reads a slot without making it the current one. With no table of maximums each upgrade is
    // held to 3, although the sword goes to 4, so a summary is for the other fields and not for
    // its upgrades.
    return {Store::GetString(SlotKey(slot)), {}};
}

void PlayArmorySound(const char* group) {
    SoundManager::PlayAtCamera(group, {.priority = 1, .group = SoundGroup::UI});
}

}  // namespace

ENGINE_REGISTER(CampaignData);

void CampaignData::DifficultyModifiers::Describe(Schema<DifficultyModifiers>& schema) {
    schema.Field("health", &DifficultyModifiers::health)
        .Above(0)
        .Field("damage", &DifficultyModifiers::damage)
        .Above(0)
        .Field("unitCost", &DifficultyModifiers::unitCost)
        .Above(0)
        .Field("extraMiners", &DifficultyModifiers::extraMiners)
        .AtLeast(0);
}

void CampaignData::Describe(Schema<CampaignData>& schema) {
    schema.Field("normalModifiers", &CampaignData::normalModifiers)
        .Field("hardModifiers", &CampaignData::hardModifiers)
        .Field("insaneModifiers", &CampaignData::insaneModifiers)
        .Field("normalTournamentModifiers", &CampaignData::normalTournamentModifiers)
        .Field("hardTournamentModifiers", &CampaignData::hardTournamentModifiers)
        .Field("insaneTournamentModifiers", &CampaignData::insaneTournamentModifiers);
}

void CampaignData::Check(Problems& problems) const {
    for (const char* term : DIFFICULTY_TERMS) problems.RequireTerm(term);
    // Walks the constant table and not the lookup maps, so the check needs no Load.
    for (const UpgradeInfo& upgrade : UPGRADES) {
        problems.RequireTerm(upgrade.title);
        problems.RequireTerm(upgrade.description);
    }
}

CampaignData& CampaignData::GetData() {
    // Loads only the first time or after a slot was reset; it does not refresh the fields
    // otherwise.
    if (!isLoaded) Load();
    return *data;
}

void CampaignData::InitUpgrades() {
    // The table is constant, so the maps are filled once and survive each later Load.
    if (!upgradeMaxLevels.empty()) return;
    for (const UpgradeInfo& upgrade : UPGRADES) {
        upgradeMaxLevels[upgrade.key] = upgrade.maxLevel;
        upgradeTitles[upgrade.key] = upgrade.title;
        upgradeDescriptions[upgrade.key] = upgrade.description;
    }
}

void CampaignData::Load() {
    if (!isLoaded) data = &LoadCatalogue<CampaignData>("CampaignData"_template);
    InitUpgrades();

    // Every unit that is made asks for its upgrades, so the text is parsed only when it has changed.
    static StoredSlot stored;
    const std::string key = GetSaveSlotFromIndex();
    if (std::string text = Store::GetString(key); text != stored.text) stored = {std::move(text), upgradeMaxLevels};

    level = stored.level.value_or(1);
    // A slot without a difficulty keeps the one in memory. So a difficulty set before a new slot
    // is loaded goes into that slot's first save, whereas its level starts at 1 and its points at
    // 0.
    difficulty = stored.difficulty.value_or(difficulty);
    upgradePoints = stored.upgradePoints;
    time = stored.time;
    hasShownAttackTip = stored.hasShownAttackTip;
    hasShownDefendTip = stored.hasShownDefendTip;
    isCampaignFinished = stored.isCampaignFinished;
    finishedCampaignLevelSelected = stored.levelSelected.value_or(finishedCampaignLevelSelected);
    isTrackingTotalPlayTime = stored.isTrackingTotalPlayTime.value_or(isTrackingTotalPlayTime);
    totalTime = stored.totalTime;
    // Compared first, so that the usual Load, which changes nothing, does not rebuild the map.
    if (upgrades != stored.upgrades) upgrades = stored.upgrades;

    // Comes after the fields are set; earlier, a new slot would be written with the progress of
    // the slot before it.
    if (!Store::HasKey(key)) Save();
    isLoaded = true;
}

void CampaignData::Save() {
    // The names must match those that StoredSlot reads. A new field needs an entry here, one in
    // its constructor and one in Load, or it does not survive the next Load.
    Record::Of({{"level", level},
                {"difficulty", difficulty},
                {"upgradePoints", upgradePoints},
                {"time", time},
                {"hasShownAttackTip", hasShownAttackTip},
                {"hasShownDefendTip", hasShownDefendTip},
                {"isCampaignFinished", isCampaignFinished},
                {"finishedCampaignLevelSelected", finishedCampaignLevelSelected},
                {"isTrackingTotalPlayTime", isTrackingTotalPlayTime},
                {"totalTime", totalTime},
                {"upgrades", upgrades}})
        .StoreAs(GetSaveSlotFromIndex());
    Store::Flush();
}

bool CampaignData::DoesACampaignSaveExist() {
    for (int slot = 0; slot < CAMPAIGN_SAVE_SLOTS; ++slot) {
        if (Store::HasKey(SlotKey(slot))) return true;
    }
    return false;
}

CampaignData::DifficultyModifiers CampaignData::GetDifficultyModifier() {
    // Makes sure that the catalogue is loaded before its modifiers are read.
    const CampaignData& tuning = GetData();
    const bool isTournament = IsInTournamentMode();
    if (difficulty == NORMAL) return isTournament ? tuning.normalTournamentModifiers : tuning.normalModifiers;
    if (difficulty == HARD) return isTournament ? tuning.hardTournamentModifiers : tuning.hardModifiers;
    // Any difficulty other than NORMAL and HARD ends here.
    return isTournament ? tuning.insaneTournamentModifiers : tuning.insaneModifiers;
}

std::string CampaignData::DifficultyToString(int value) {
    return Translations::Get(DifficultyTerm(value));
}

const char* CampaignData::DifficultyTerm(int value) {
    // The range test guards the array; a value outside it, such as the -1 of a slot without a
    // difficulty, gives an empty term.
    return value < NORMAL || value > INSANE ? "" : DIFFICULTY_TERMS[value];
}

bool CampaignData::NextLevel() {
    ++level;
    // The points are given for the last level too, and stop at MAX_UPGRADE_POINTS.
    upgradePoints = Clamp(upgradePoints + POINTS_PER_LEVEL, 0, MAX_UPGRADE_POINTS);
    if (level > LAST_LEVEL) {
        // The level stays within the campaign, and the flag records that it was won. False tells
        // the caller that there is no next level.
        level = LAST_LEVEL;
        isCampaignFinished = true;
        Save();
        return false;
    }
    // Has to come before Upgrade, which reaches Load through its lookups and would bring back the
    // old level and points.
    Save();
    if (level == FREE_SWORD_LEVEL) {
        // Upgrade takes a point and the next call returns it, so the sword is free. From 1 point
        // on level 3 the player gets 3, Upgrade leaves 2 and the return makes 3 again.
        Upgrade(U_ZUDIREDUVE_SWORD);
        AddUpgradePoints();
    }
    return true;
}

bool CampaignData::PreviousLevel() {
    --level;
    return true;
}

int CampaignData::Upgrade(std::string_view key) {
    // Without points the result is 0, whatever level the upgrade has.
    if (upgradePoints <= 0) {
        PlayArmorySound("Error"_sound);
        return 0;
    }
    // Both lookups load the slot again, so they must come before the fields are changed.
    const int current = GetUpgradeLevel(key);
    const int maxLevel = GetUpgradeMaxLevel(key);
    // With a maximum of 3, level 2 rises to 3, costs a point and plays the sound for the maximum.
    // Level 3 stays at 3, costs nothing and plays the error sound.
    const int raised = std::min(maxLevel, current + 1);
    if (current < raised) {
        upgrades[std::string(key)] = raised;
        --upgradePoints;
        PlayArmorySound(raised == maxLevel ? "ArmoryUpgradeMax"_sound : "ArmoryUpgrade"_sound);
    } else {
        PlayArmorySound("Error"_sound);
    }
    Save();
    return raised;
}

bool CampaignData::SpendUpgradePoint() {
    if (upgradePoints <= 0) return false;
    Load();
    --upgradePoints;
    Save();
    return true;
}

void CampaignData::AddUpgradePoints() {
    ++upgradePoints;
    Save();
}

int CampaignData::GetUpgradeLevel(std::string_view key) {
    Load();
    return ValueOr(upgrades, key, 0);
}

int CampaignData::GetUpgradeMaxLevel(std::string_view key) {
    Load();
    return ValueOr(upgradeMaxLevels, key, DEFAULT_MAX_UPGRADE_LEVEL);
}

bool CampaignData::IsUpgrade(std::string_view key) {
    // Compares the characters and not the pointers, since one side is a string_view.
    return std::ranges::any_of(UPGRADES, [key](const UpgradeInfo& upgrade) { return upgrade.key == key; });
}

std::vector<std::string_view> CampaignData::UpgradeKeys() {
    std::vector<std::string_view> keys;
    // The views point at the constant keys of the table, so they stay valid after the list is
    // gone.
    for (const UpgradeInfo& upgrade : UPGRADES) keys.emplace_back(upgrade.key);
    return keys;
}

std::string CampaignData::GetUpgradeTitle(std::string_view key) {
    Load();
    return ValueOr(upgradeTitles, key, "");
}

std::vector<std::pair<std::string_view, std::string_view>> CampaignData::UpgradeTerms() {
    std::vector<std::pair<std::string_view, std::string_view>> terms;
    for (const UpgradeInfo& upgrade : UPGRADES) terms.emplace_back(upgrade.title, upgrade.description);
    return terms;
}

std::string CampaignData::GetUpgradeDescription(std::string_view key) {
    Load();
    return ValueOr(upgradeDescriptions, key, "");
}

void CampaignData::SetSaveSlot(int slot) {
    // Only the index changes here. The fields hold the earlier slot's values until the next Load,
    // and GetData does not start one while `isLoaded` is set.
    if (slot != saveSlotIndex) MapTrail::Reset();
    saveSlotIndex = slot;
}

std::string CampaignData::GetSaveSlotFromIndex() {
    return SlotKey(saveSlotIndex);
}

void CampaignData::Reset() {
    ResetSlot(saveSlotIndex);
    // The slot's key is gone by now, so this Load writes a fresh record. The difficulty in memory
    // carries over into it.
    Load();
}

void CampaignData::ResetSlot(int slot) {
    Store::DeleteKey(SlotKey(slot));
    Store::Flush();
    // Makes the next GetData load again, which puts the current slot's values back even when
    // another slot was the one reset.
    isLoaded = false;
    level = 1;
    upgradePoints = 0;
    upgrades.clear();
}

void CampaignData::DeleteSaveSlot(int slot) {
    // The test keeps the deletion of an empty slot from clearing the fields, which belong to the
    // current one.
    if (Store::HasKey(SlotKey(slot))) ResetSlot(slot);
}

int CampaignData::GetSaveSlotProgress(int slot) {
    // A slot without a stored level gives -1, which no campaign level can be. The time has no such
    // mark: an empty slot gives 0.
    return Summary(slot).level.value_or(-1);
}

int CampaignData::GetSaveSlotDifficulty(int slot) {
    return Summary(slot).difficulty.value_or(-1);
}

float CampaignData::GetSaveSlotTime(int slot) {
    return Summary(slot).time;
}

bool CampaignData::GetSaveSlotIsFinished(int slot) {
    return Summary(slot).isCampaignFinished;
}

}  // namespace game
