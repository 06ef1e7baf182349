/*
 * Keeps the endless run in the store, one key per value, and holds only the length of the last
 * closed run in memory. Getters repair what they read, by clamping counts and dropping unknown
 * kinds, while setters write their argument as it is. SetCurrentDay and SetTotalZombiesKilled also
 * unlock achievements. Finish reads the stored night, so it has to run before
 * StartNewEndlessDeadsCampaign, which deletes that key.
 */
#include "progress/endless_deads_data.h"

#include <span>

#include "engine/store/store.h"
#include "progress/achievements_data.h"
#include "progress/campaign_data.h"
#include "progress/record.h"
#include "services/analytics/brindak_analytics.h"
#include "services/games/google_play_manager.h"

namespace game {
namespace {

using Achievement = AchievementsData::AchievementType;

constexpr const char* CURRENT_DAY = "endlessDeads_currentDay";
constexpr const char* GOLD = "endlessDeads_gold";
constexpr const char* STATUE_HEALTH_LOST = "endlessDeads_statueHealthLost";
constexpr const char* HAS_BARRICADE = "endlessDeads_hasBarricade";
constexpr const char* UNITS = "endlessDeads_units";
constexpr const char* UNITS_SEEN = "endlessDeads_unitsSeen";
constexpr const char* BEST_DAYS_SURVIVED = "endlessDeads_bestDaysSurvived";
constexpr const char* ZOMBIES_KILLED = "endlessDeads_zombiesKilled";
constexpr const char* TOTAL_ZOMBIES_KILLED = "endlessDeads_totalZombiesKilled";

constexpr int STARTING_GOLD = 500;
constexpr float DEFAULT_STATUE_HEALTH_LOST = 500;
/// Waves grow with the night, so a stored night far beyond any real run must not size them.
constexpr int LAST_DAY = 9999;

// A count, and the achievement that is unlocked on reaching it.
struct Milestone {
    int count;
    Achievement achievement;
};

constexpr Milestone NIGHT_MILESTONES[] = {{20, Achievement::ENDLESS_DEAD_20_DAY},
                                          {10, Achievement::ENDLESS_DEAD_10_DAY},
                                          {5, Achievement::ENDLESS_DEAD_5_DAY},
                                          {1, Achievement::ENDLESS_DEAD_1_DAY}};
constexpr Milestone KILL_MILESTONES[] = {{1000, Achievement::ENDLESS_DEAD_KILL_1000},
                                         {100, Achievement::ENDLESS_DEAD_KILL_100}};

// Unlocks every milestone reached, not just the highest: a count of 10 nights passes 10, 5 and 1.
// Milestones passed earlier are unlocked again on each call, so no record of the previous count is
// needed.
void UnlockReached(std::span<const Milestone> milestones, int count) {
    for (const Milestone& milestone : milestones) {
        if (count >= milestone.count) AchievementsData::Unlock(milestone.achievement);
    }
}

// Brings a stored count into 0 to LARGEST_COUNT, so -3 reads as 0 and callers can add one without
// overflow.
int StoredCount(const char* key, int fallback = 0) {
    return Clamp(Store::GetInt(key, fallback), 0, LARGEST_COUNT);
}

std::optional<UnitType> ReadKind(const Record& value) {
    // Both a negative number and a value that is no number come out as -1. With the default lower
    // bound of 0, a negative number would turn into kind 0 instead.
    return EnumFromInt<UnitType>(value.Int(-1).value_or(-1));
}

// Kinds are saved by their enum value, so renumbering UnitType would turn the units of existing
// saves into others.
std::vector<int> KindNumbers(const std::vector<UnitType>& kinds) {
    std::vector<int> numbers;
    for (UnitType kind : kinds) numbers.push_back(static_cast<int>(kind));
    return numbers;
}

void LoadEndlessSlot() {
    CampaignData::SetSaveSlot(CampaignData::ENDLESS_DEADS_SAVE_SLOT);
    CampaignData::Load();
}

}  // namespace

int EndlessDeadsData::_currentDay() {
    // A stored 50000 reads as 9999. The night is an index from 0, so callers add one to get a
    // number of nights.
    return std::min(StoredCount(CURRENT_DAY), LAST_DAY);
}

void EndlessDeadsData::SetCurrentDay(int day) {
    Store::SetInt(CURRENT_DAY, day);
    UnlockReached(NIGHT_MILESTONES, day);
}

int EndlessDeadsData::_gold() {
    return StoredCount(GOLD, STARTING_GOLD);
}

void EndlessDeadsData::SetGold(int gold) {
    Store::SetInt(GOLD, gold);
}

float EndlessDeadsData::_statueHealthLost() {
    const float lost = Store::GetFloat(STATUE_HEALTH_LOST, DEFAULT_STATUE_HEALTH_LOST);
    // Comparisons with NaN are false, so a clamp cannot be relied on to remove it. It is tested
    // for first.
    return std::isnan(lost) ? DEFAULT_STATUE_HEALTH_LOST : Clamp<float>(lost, 0, LARGEST_COUNT);
}

void EndlessDeadsData::SetStatueHealthLost(float health) {
    Store::SetFloat(STATUE_HEALTH_LOST, health);
}

bool EndlessDeadsData::_hasBarricade() {
    return Store::GetFlag(HAS_BARRICADE);
}

void EndlessDeadsData::SetHasBarricade(bool hasBarricade) {
    Store::SetFlag(HAS_BARRICADE, hasBarricade);
}

EndlessDeadsData::Units EndlessDeadsData::_units() {
    const Record record = Record::Load(UNITS);
    const std::vector<Record> kinds = record["units"].Elements();
    std::vector<Record> losses = record["healthLoss"].Elements();
    // The lists are stored separately and may differ in length. Surplus losses are cut and missing
    // ones filled with empty records, so losses[i] below is always in range: three kinds with one
    // loss leave the last two units with a loss of 0.
    losses.resize(kinds.size());

    Units survivors;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto kind = ReadKind(kinds[i]);
        // Skips unknown kinds, and the statue and barricade, before either list grows. The skipped
        // unit's loss is dropped with it, so the remaining pairs still line up.
        if (!kind || kind == UnitType::STATUE || kind == UnitType::BARRICADE) continue;
        survivors.units.push_back(*kind);
        survivors.healthLoss.push_back(losses[i].Float().value_or(0));
    }
    return survivors;
}

void EndlessDeadsData::SetUnits(const Units& survivors) {
    Record::Of({{"units", KindNumbers(survivors.units)}, {"healthLoss", survivors.healthLoss}}).StoreAs(UNITS);
}

std::vector<UnitType> EndlessDeadsData::_unitsSeen() {
    // Reading has a side effect here: when the key is missing, an empty list is stored under it.
    if (!Store::HasKey(UNITS_SEEN)) SetUnitsSeen({});
    std::vector<UnitType> seen;
    for (const Record& value : Record::Load(UNITS_SEEN)["units"].Elements()) {
        if (const auto kind = ReadKind(value)) seen.push_back(*kind);
    }
    return seen;
}

void EndlessDeadsData::SetUnitsSeen(const UnitsSeen& seen) {
    Record::Of({{"units", KindNumbers(seen.units)}}).StoreAs(UNITS_SEEN);
}

int EndlessDeadsData::_bestDaysSurvived() {
    return StoredCount(BEST_DAYS_SURVIVED);
}

void EndlessDeadsData::SetBestDaysSurvived(int days) {
    Store::SetInt(BEST_DAYS_SURVIVED, days);
}

int EndlessDeadsData::_zombiesKilled() {
    return StoredCount(ZOMBIES_KILLED);
}

void EndlessDeadsData::SetZombiesKilled(int count) {
    Store::SetInt(ZOMBIES_KILLED, count);
}

int EndlessDeadsData::_totalZombiesKilled() {
    return StoredCount(TOTAL_ZOMBIES_KILLED);
}

// The milestones of 100 and 1000 are held against the total over all runs, not against the kills
// of one run.
void EndlessDeadsData::SetTotalZombiesKilled(int count) {
    Store::SetInt(TOTAL_ZOMBIES_KILLED, count);
    UnlockReached(KILL_MILESTONES, count);
}

// The key contains the enum's name, so renaming a kind loses its stored flag.
std::string EndlessDeadsData::DiscoveredKey(UnitType type) {
    return "EndlessDeadDiscovered_" + EnumName(type);
}

void EndlessDeadsData::SeenUnit(UnitType type) {
    std::vector<UnitType> seen = _unitsSeen();
    // A kind already listed is not added again, and nothing is written for it. The list therefore
    // keeps the order of first meeting.
    if (std::ranges::find(seen, type) != seen.end()) return;
    seen.push_back(type);
    Log::Debug("Seen unit: {}", EnumName(type));
    SetUnitsSeen({seen});
}

void EndlessDeadsData::SwitchToEndlessDeadsMode() {
    Log::Debug("Switch to Endless Deads Mode");
    LoadEndlessSlot();
}

void EndlessDeadsData::StartNewEndlessDeadsCampaign() {
    Log::Debug("Starting new Endless Deads Campaign");
    LoadEndlessSlot();

    // Must be read before the keys are deleted below. A run closed at index 4 counts as 5 nights.
    daysSurvivedInLastRun = _currentDay() + 1;
    if (_bestDaysSurvived() < daysSurvivedInLastRun) SetBestDaysSurvived(daysSurvivedInLastRun);

    // Once its key is gone, a value reads as its default: night 0, 500 gold, no units. The best
    // run and the total kills are not in this list, as they outlast a run.
    for (const char* key : {UNITS, CURRENT_DAY, GOLD, ZOMBIES_KILLED, UNITS_SEEN}) Store::DeleteKey(key);
    // Each kind has a flag of its own, so they are cleared one by one.
    for (UnitType type : unitsToCheckFor) Store::SetFlag(DiscoveredKey(type), false);
    Store::Flush();

    CampaignData::ResetSlot(CampaignData::ENDLESS_DEADS_SAVE_SLOT);
    // Set after the reset and before the save, so that the fresh slot is stored with the last
    // level.
    CampaignData::level = CampaignData::LAST_LEVEL;
    CampaignData::Save();
}

void EndlessDeadsData::Finish() {
    const int nights = _currentDay() + 1;
    GooglePlayManager::Service().ReportScore(Leaderboard::ENDLESS_NIGHTS, nights,
                                             [](bool) { Log::Debug("Reported endless dead days survived"); });
    // plain string: an analytics label
    BrindakAnalytics::ReportEvent("endlessDeadsNightsSurvived", {{"nights", nights}}, GameEvent::NONE);
}

void EndlessDeadsData::ProgressToNextDay() {
    // Writes the key directly, since SetCurrentDay would unlock achievements. At the cap, 10000 is
    // stored but still reads as 9999.
    Store::SetInt(CURRENT_DAY, _currentDay() + 1);
    Log::Debug("New day: {}", _currentDay());
}

}  // namespace game
