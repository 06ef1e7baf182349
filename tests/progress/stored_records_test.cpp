/*
 * Checks that progress saved by one process is read back by another, and that a damaged value
 * under one key neither breaks loading nor changes the other records. The SavedGame fixture fills
 * a temporary folder from a child process, and each test then opens a session on that folder.
 * InAnotherRun starts a further child where a test needs statics of its own, and the child's exit
 * code carries its result back. The expected texts and numbers follow from MakeProgress, so a
 * change there calls for a change in the tests.
 */
#include <unistd.h>

#include <set>

#include "app/session.h"
#include "battle/sound/sound_settings_data.h"
#include "progress/chests/daily_chest.h"
#include "progress/progress_test.h"
#include "progress/record.h"
#include "screens/menus/rate_menu.h"
#include "screens/shop/gems/gem_shop.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using Item = ShopData::Item;

using ChestData = DailyChest::DailyChestData;

// Wall-clock seconds, fixed so that stored times can be compared exactly. The value also fits an
// int, whose largest value is 2147483647, and the cast for AdWatch4 relies on that.
constexpr double NOW = 1700000000;
// The damage test walks this list together with NUMBER_KEYS, 17 and 26 keys, so a new key is
// covered only once it stands in one of them.
const std::vector<std::string> RECORD_KEYS{"campaign0",           "campaign1",
                                           "campaign2",           "campaign10",
                                           "campaign11",          "items",
                                           "ombrelItemToRedeem",  "skinData",
                                           "achievements",        "tournament",
                                           "lootBoxSaveData",     "owedChestRewards",
                                           "endlessDeads_units",  "endlessDeads_unitsSeen",
                                           "currentState",        "timeOfLastUnlock",
                                           "timeStartedUnlocking"};
/// The keys that hold numbers and flags.
const std::vector<std::string> NUMBER_KEYS{"endlessDeads_gold",
                                           "endlessDeads_statueHealthLost",
                                           "endlessDeads_hasBarricade",
                                           "endlessDeads_currentDay",
                                           "endlessDeads_bestDaysSurvived",
                                           "endlessDeads_zombiesKilled",
                                           "endlessDeads_totalZombiesKilled",
                                           "EndlessDeadDiscovered_ZOMBIE_TANK",
                                           "hasBeenOpened",
                                           "isMusicEnabled",
                                           "isEffectsEnabled",
                                           "hasSeenPoison",
                                           "hasSeenTheTutorial",
                                           "hasSeenTheAmbushTutorial",
                                           "HasAttemptedToGiveLongTermUserFreeChest",
                                           "NumberTimesOpenedApp",
                                           "hasAskedToRate",
                                           "HasSeenTheTapToPlayAnyLevelNotifications",
                                           "hasSeenEndlessDeadsIntroBefore",
                                           "FinishedCampaignGemReward0",
                                           "AdWatch0",
                                           "AdWatch4",
                                           "hasSeenShopWelcome",
                                           "GooglePlayLogin",
                                           "IOSLogin",
                                           "AB_IsInAdTestGroup"};
// These come from both lists above, hasBeenOpened from the numbers and the other three from the
// records.
const std::set<std::string> DAILY_CHEST_KEYS{"hasBeenOpened", "currentState", "timeOfLastUnlock",
                                             "timeStartedUnlocking"};

/// The records live in statics, so only another process starts without them.
void InAnotherRun(const std::function<void()>& run) {
    // A failure noted in the child's memory is lost to the parent, so the exit code has to tell
    // it: 0 if no expectation failed and no error was logged, otherwise 1. _exit skips the exit
    // handlers and static destructors that belong to the parent's run.
    EXPECT_EXIT(
        {
            run();
            _exit(::testing::Test::HasFailure() || Log::ErrorCount() > 0 ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The clock is set first, because the tournament and the chest store the current time.
void MakeProgress() {
    WallClock::SetSource([] { return NOW; });
    CampaignData::SetDifficulty(1);
    CampaignData::Load();
    CampaignData::time = 61.5f;
    CampaignData::NextLevel();
    CampaignData::Upgrade(CampaignData::U_MINER_BAG);

    ShopData::GiveGems(70, GameEvent::NONE, false, "Gems");
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 2, false);
    ShopData::OmbrelRedeemItem("cape", "T-1");
    SkinData::Purchase(UnitType::MINER, "minerFrost", true);
    SkinData::SetSkin(UnitType::MINER, "minerFrost", true);
    // A star chest takes 20 stars: 18 + 3 = 21 makes one chest to collect and leaves 1 star.
    LootBoxData::AwardStars(18);
    LootBoxData::AwardStars(3);

    EndlessDeadsData::SetCurrentDay(2);
    // The two lists run in step: the miner has lost 0 health and the giant 12.5.
    EndlessDeadsData::SetUnits({{UnitType::MINER, UnitType::GIANT}, {0, 12.5f}});
    EndlessDeadsData::SeenUnit(UnitType::ZOMBIE);

    UseSmallTournament();
    // A bracket starts at tier 4 and a won round takes it down by one, so this run is stored at
    // tier 3. It ends before the final is won and adds no crown to those set by hand.
    TournamentData::StartTournament(2);
    TournamentData::ProgressToNextRound();
    TournamentData::crownsHard = 3;
    TournamentData::FinishTournament();

    // CampaignData holds one slot at a time in its statics, so each slot is loaded before its
    // points are added.
    for (int slot : {1, 2, CampaignData::TOURNAMENT_SAVE_SLOT, CampaignData::ENDLESS_DEADS_SAVE_SLOT}) {
        CampaignData::SetSaveSlot(slot);
        CampaignData::Load();
        CampaignData::AddUpgradePoints();
    }
    CampaignData::SetSaveSlot(0);
    CampaignData::Load();

    ChestData chest = ChestData::Load();
    chest.GetCurrentState();
    chest.StartUnlocking();
    EndlessDeadsData::SetGold(650);
    EndlessDeadsData::SetStatueHealthLost(120.5f);
    EndlessDeadsData::SetTotalZombiesKilled(40);
    Store::SetInt("AdWatch4", static_cast<int>(NOW));
}

void LoadEverything() {
    // Slot 0 comes last, so its campaign is the one left in the statics for the checks on level,
    // time and upgrades.
    for (int slot : {1, 2, CampaignData::TOURNAMENT_SAVE_SLOT, CampaignData::ENDLESS_DEADS_SAVE_SLOT, 0}) {
        CampaignData::GetSaveSlotProgress(slot);
        CampaignData::GetSaveSlotDifficulty(slot);
        CampaignData::GetSaveSlotTime(slot);
        CampaignData::SetSaveSlot(slot);
        CampaignData::Load();
    }
    ShopData::Load();
    SkinData::Load();
    LootBoxData::Load();
    AchievementsData::Load();
    UseSmallTournament();
    TournamentData::Load();
    // These two are called for the reading alone, and their results are dropped.
    EndlessDeadsData::_units();
    EndlessDeadsData::_unitsSeen();
    ChestData::Load().GetCurrentState();
    SoundSettingsData::Load();
}

// The folder member is built before the constructor's body runs, so Start can already use its path
// there. The test's own process has run none of MakeProgress and knows the progress only through
// the folder.
class SavedGame : public ::testing::Test {
protected:
    SavedGame() {
        InAnotherRun([this] {
            // The session is closed when the lambda returns, which is before InAnotherRun calls
            // _exit, so its destructor still runs.
            const auto session = Start();
            MakeProgress();
        });
    }
    // The caller owns the session and keeps it to the end of the test; the folder, a member of the
    // fixture, outlives it.
    std::unique_ptr<app::Session> Start() const {
        return std::make_unique<app::Session>(app::Options{.dataDir = folder.Path(), .seed = 1}, Engine::Sound::SILENT);
    }

    drive::TemporaryFolder folder;
};

// One NextLevel gives level 2 and one Upgrade gives the miner bag level 1. MakeProgress unlocks no
// achievement by name, so ENDLESS_DEAD_1_DAY has to come from the endless progress it makes.
TEST_F(SavedGame, SurvivesARestart) {
    const auto session = Start();
    LoadEverything();

    EXPECT_EQ(CampaignData::level, 2);
    EXPECT_EQ(CampaignData::difficulty, 1);
    EXPECT_EQ(CampaignData::time, 61.5f);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_MINER_BAG), 1);
    EXPECT_EQ(ShopData::gems, 70);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), 2);
    EXPECT_EQ(ShopData::ombrelItemToRedeem.value().transactionId, "T-1");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::MINER).name, "minerFrost");
    EXPECT_TRUE(SkinData::IsPurchased(UnitType::MINER, "minerFrost"));
    EXPECT_EQ(LootBoxData::GetCurrentStars(), 1);
    EXPECT_EQ(LootBoxData::GetNumberOfStarChestsToCollect(), 1);
    EXPECT_TRUE(AchievementsData::IsUnlocked("ENDLESS_DEAD_1_DAY"));
    EXPECT_EQ(EndlessDeadsData::_currentDay(), 2);
    EXPECT_THAT(EndlessDeadsData::_units().healthLoss, ElementsAre(0, 12.5f));
    EXPECT_THAT(EndlessDeadsData::_unitsSeen(), ElementsAre(UnitType::ZOMBIE));
    EXPECT_EQ(TournamentData::tier, 3);
    EXPECT_EQ(TournamentData::crownsHard, 3);
    EXPECT_EQ(TournamentData::lastTournamentFinishTime, 1700000000);
}

// Whole texts are compared, so a renamed, added or moved field fails here, as does a number
// written in another form. Endless units are stored as numbers, miner 6, giant 5 and zombie 15, so
// renumbering UnitType would change what a stored list means; skins and items are stored by name.
TEST_F(SavedGame, HasItsFieldsInAFixedOrder) {
    const auto session = Start();
    const std::pair<const char*, const char*> texts[] = {
        {"campaign0", R"({"level":2,"difficulty":1,"upgradePoints":1,"time":61.5,"hasShownAttackTip":false,)"
                      R"("hasShownDefendTip":false,"isCampaignFinished":false,"finishedCampaignLevelSelected":13,)"
                      R"("isTrackingTotalPlayTime":false,"totalTime":0.0,"upgrades":{"miner_bag":1}})"},
        {"items", R"({"gems":70,"hasDisabledAds":false,"inventory":{"BASIC_LOOT_BOX":2}})"},
        {"ombrelItemToRedeem", R"({"email":"","transactionId":"T-1","itemId":"cape","hasBeenRedeemed":false})"},
        {"skinData", R"({"currentSkins":{"MINER":"minerFrost"},"purchasedSkins":{"MINER":["minerFrost"]}})"},
        {"lootBoxSaveData", R"({"lootBoxUnlockWithStars":1,"lootBoxesToCollect":1})"},
        {"achievements", R"({"achievementsUnlocked":{"ENDLESS_DEAD_1_DAY":true}})"},
        {"endlessDeads_units", R"({"units":[6,5],"healthLoss":[0.0,12.5]})"},
        {"endlessDeads_unitsSeen", R"({"units":[15]})"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(Store::GetString(key), text);
    EXPECT_EQ(Store::GetSecret("items"), Store::GetString("items"));
    // The bracket is drawn at random, so the text is compared only up to the first drawn entrant,
    // and the last member is checked by its name.
    EXPECT_THAT(Store::GetString("tournament"),
                StartsWith(R"({"tier":3,"crownsNormal":0,"crownsHard":3,"crownsInsane":0,"avatar":"Miner",)"
                           R"("difficulty":2,"shouldShowWinLoss":true,"hasStarted":false,)"
                           R"("lastTournamentFinishTime":"1700000000","tournamentLadder":[["PLAYER"],[)"));
    EXPECT_EQ(Record::Load("tournament").Members().back().first, "roundLevels");
}

/// The record with each value inside it, at any depth, replaced.
std::string WithEveryValue(const Record& record, const std::string& value) {
    // A plain value ends the recursion, so a record that is neither list nor object becomes just
    // the new value. With null, {"a":[1,2]} turns into {"a":[null,null]}: names and shape stay
    // sound and the values are wrong.
    if (!record.IsList() && !record.IsObject()) return value;
    std::string text;
    for (const Record& element : record.Elements()) text += "," + WithEveryValue(element, value);
    for (const auto& [name, member] : record.Members()) text += ",\"" + name + "\":" + WithEveryValue(member, value);
    // Each part was added with a comma before it, so the first comma goes. An empty list or object
    // leaves nothing to erase and gives [] or {}.
    text.erase(0, 1);
    return record.IsList() ? "[" + text + "]" : "{" + text + "}";
}

// Gives twelve texts: five that are wrong as a whole, such as one cut in half, and seven that keep
// the shape but hold the same wrong value throughout.
std::vector<std::string> DamagedCopies(const std::string& sound) {
    // Nesting this deep could exhaust the stack of a parser that recursed without a limit.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    std::vector<std::string> texts{"", sound.substr(0, sound.size() / 2), "[]", "7", "{\"a\":" + deep + ",\"b\":1}"};
    // 1e300 is a valid double but beyond float and int, -99999999999 is below the least int, and
    // the last text holds bytes that are not valid UTF-8.
    for (const char* value : {"1e300", "-99999999999", "\"text\"", "null", "[[]]", "{}", "\"\xff\xc0\""}) {
        texts.push_back(WithEveryValue(Record::Parse(sound), value));
    }
    return texts;
}

// Checks limits and not the values from MakeProgress, since a damaged record may lose its progress
// but must still load as something playable.
void ExpectValuesInRange() {
    using ::testing::AllOf, ::testing::Ge, ::testing::Le;
    EXPECT_THAT(CampaignData::level, AllOf(Ge(1), Le(12)));
    EXPECT_THAT(CampaignData::difficulty, AllOf(Ge(0), Le(2)));
    EXPECT_THAT(CampaignData::GetUpgradeLevel(CampaignData::U_MINER_BAG), AllOf(Ge(0), Le(3)));
    EXPECT_GE(ShopData::gems, 0);
    EXPECT_GE(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), 0);
    // At most 19, because the twentieth star completes a chest.
    EXPECT_THAT(LootBoxData::GetCurrentStars(), AllOf(Ge(0), Le(19)));
    EXPECT_THAT(TournamentData::tier, AllOf(Ge(1), Le(4)));
    EXPECT_GE(TournamentData::TotalCrowns(), 0);
    // Tiers 1 to 4 are the rounds that have an opponent; a bracket that has been won has none.
    EXPECT_NE(TournamentData::GetOpponent(), nullptr);
    // An int can be cast to the enum without being one of its values, so each kind is turned back
    // into a number and looked up.
    const auto isKind = [](UnitType kind) { return EnumFromInt<UnitType>(static_cast<int>(kind)).has_value(); };
    EXPECT_TRUE(std::ranges::all_of(EndlessDeadsData::_units().units, isKind));
    EXPECT_TRUE(std::ranges::all_of(EndlessDeadsData::_unitsSeen(), isKind));
    EXPECT_GE(EndlessDeadsData::_gold(), 0);
    EXPECT_THAT(EndlessDeadsData::_currentDay(), AllOf(Ge(0), Le(9999)));
    // A NaN fails both comparisons, so this also rules out one that came through from the store.
    EXPECT_THAT(EndlessDeadsData::_statueHealthLost(), AllOf(Ge(0), Le(LARGEST_COUNT)));
    for (int count : {EndlessDeadsData::_bestDaysSurvived(), EndlessDeadsData::_zombiesKilled(),
                      EndlessDeadsData::_totalZombiesKilled(), RateMenu::TimesOpened()}) {
        EXPECT_GE(count, 0);
    }
    EXPECT_GE(ChestData::Load().GetGemCostToSkip(), 0);
    // The result is not checked: with a damaged ad time the call must neither crash nor log an
    // error, as either fails the child.
    GemShop::GetSecondsSince5AdsAgo();
}

/// The value under a key, whatever its kind.
std::string Stored(const std::string& key) {
    if (!Store::HasKey(key)) return "absent";
    // A read that finds no integer gives back the default, so the defaults 1 and 2 give different
    // answers, while a stored 1 gives 1 both times. Floats are told apart in the same way, and
    // what is left counts as text.
    if (Store::GetInt(key, 1) == Store::GetInt(key, 2)) return fmt::format("integer {}", Store::GetInt(key));
    if (Store::GetFloat(key, 1) == Store::GetFloat(key, 2)) return fmt::format("float {}", Store::GetFloat(key));
    return "text " + Store::GetString(key);
}

/// Ways to put a value of the wrong kind, or a number out of every range, under a key.
const std::pair<const char*, std::function<void(const std::string&)>> NUMBERS[] = {
    {"least integer", [](const std::string& key) { Store::SetInt(key, std::numeric_limits<int>::min()); }},
    {"largest integer", [](const std::string& key) { Store::SetInt(key, std::numeric_limits<int>::max()); }},
    {"-1", [](const std::string& key) { Store::SetInt(key, -1); }},
    {"NaN", [](const std::string& key) { Store::SetFloat(key, std::numeric_limits<float>::quiet_NaN()); }},
    {"-infinity", [](const std::string& key) { Store::SetFloat(key, -std::numeric_limits<float>::infinity()); }},
    {"largest float", [](const std::string& key) { Store::SetFloat(key, std::numeric_limits<float>::max()); }},
};

// Runs 43 keys times 18 kinds of damage, twelve texts and six numbers, which makes 774 children.
// The damage is done inside the child, so the sound values gathered in the parent stay the measure
// for each of them.
TEST_F(SavedGame, LoadsWhateverAKeyHoldsAndLeavesTheOtherRecordsAlone) {
    const auto session = Start();
    std::vector<std::string> keys = RECORD_KEYS;
    keys.insert(keys.end(), NUMBER_KEYS.begin(), NUMBER_KEYS.end());
    std::map<std::string, std::string> sound;
    for (const std::string& key : keys) sound[key] = Stored(key);
    // The daily chest's keys make one record, which is written whole.
    const auto isSameRecord = [](const std::string& one, const std::string& other) {
        return one == other || (DAILY_CHEST_KEYS.contains(one) && DAILY_CHEST_KEYS.contains(other));
    };

    const auto loadDamaged = [&](const std::string& key, const std::function<void()>& damage) {
        InAnotherRun([&] {
            // This child has not run MakeProgress, so its clock has to be set here, to a minute
            // after the stored times.
            WallClock::SetSource([] { return NOW + 60; });
            damage();
            LoadEverything();
            ExpectValuesInRange();
            // What was loaded is also written back before the comparison, so that a save that
            // spills into another record shows up.
            CampaignData::Save();
            ShopData::Save();
            SkinData::Save();
            LootBoxData::Save();
            AchievementsData::Save();
            TournamentData::Save();
            for (const auto& [other, otherValue] : sound) {
                EXPECT_TRUE(isSameRecord(key, other) || Stored(other) == otherValue) << other << ": " << Stored(other);
            }
        });
    };
    for (const std::string& key : keys) {
        const std::string text = Store::GetString(key);
        // A key without a text of its own gets a small record, so that cutting and replacing have
        // something to work on: half of its nine characters is {"a".
        for (const std::string& damaged : DamagedCopies(text.empty() ? "{\"a\":[1]}" : text)) {
            SCOPED_TRACE(key + " = " + damaged.substr(0, 80));
            loadDamaged(key, [&] {
                Store::SetString(key, damaged);
                // The items are stored twice and the enciphered copy is preferred, so damaging the
                // plain copy alone would not reach the loaded values.
                if (key == "items") Store::SetSecret(key, damaged);
            });
        }
        for (const auto& [name, put] : NUMBERS) {
            SCOPED_TRACE(key + " = " + name);
            loadDamaged(key, [&] { put(key); });
        }
    }
}

// The plain copy holds 70 gems. A secret record with 5 gems wins over it, while one that has an
// inventory but no gems gives way to it. Each row gets its own child, since Load fills statics.
TEST_F(SavedGame, PrefersTheEncipheredItemsButFallsBackToThePlainCopy) {
    const auto session = Start();
    const std::pair<const char*, int> cases[] = {{R"({"gems":5})", 5}, {"", 70}, {R"({"inventory":{}})", 70}};
    for (const auto& row : cases) {
        InAnotherRun([&row] {
            Store::SetSecret("items", row.first);
            ShopData::Load();
            EXPECT_EQ(ShopData::gems, row.second);
        });
    }
}

// This test calls no ShopData::Load before the gift, so GiveItem has to take the stored record
// into account: 2 boxes and 1 more make 3, and the 70 gems stay.
TEST_F(SavedGame, KeepsAGiftMadeBeforeTheFirstLoadAndNeverOverflows) {
    const auto session = Start();
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 1, false);
    EXPECT_EQ(Store::GetString("items"), R"({"gems":70,"hasDisabledAds":false,"inventory":{"BASIC_LOOT_BOX":3}})");

    // Both sums, 70 + MOST and 3 + MOST, are past the largest int, so the totals have to stop at
    // MOST and not wrap round to a negative number.
    constexpr int MOST = std::numeric_limits<int>::max();
    ShopData::GiveGems(MOST, GameEvent::NONE, false, "Gems");
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, MOST, false);
    EXPECT_EQ(ShopData::gems, MOST);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), MOST);
}

}  // namespace
}  // namespace game
