/*
 * Keeps the count of stars and of the chests earned with them, and draws what a chest contains.
 * AwardStars turns stars into chests to collect, CollectStarChests moves those into the shop's
 * inventory, and OpenLootBox uses one up and hands a new LootBox to the screen. The rewards come
 * from one weighted table, which LootBoxItem::Init builds from fixed gem amounts, the shop's items
 * and the skins that have a price.
 */
#include "progress/chests/loot_box_data.h"

#include "battle/sound/sound_manager.h"
#include "engine/store/store.h"
#include "progress/catalogue.h"
#include "progress/chests/owed_rewards.h"
#include "progress/popups/award_stars_popup.h"
#include "progress/record.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/chests/open_loot_box_screen.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using LootBoxItem = LootBoxData::LootBoxItem;

constexpr const char* KEY = "lootBoxSaveData";
constexpr ShopData::Item CHEST = ShopData::Item::BASIC_LOOT_BOX;
constexpr std::array GEM_REWARDS{10, 20, 100};
constexpr float RARITY_OF_ONE_GEM = 3000;

// Runs at once when a chest is owned, otherwise as the callback given to the video. Saving comes
// before the rewards are drawn.
void ConsumeAndOpenChest() {
    ShopData::ConsumeItem(CHEST);
    LootBoxData::Save();
    BrindakAnalytics::ReportEvent("Open Chest");
    LootBoxData::GenerateAndDisplayOpeningLootBox();
}

}  // namespace

LootBoxData::LootBoxSaveData LootBoxData::lootBoxSaveData;
std::vector<LootBoxItem> LootBoxItem::items;

void LootBoxData::Load() {
    if (isLoaded) return;
    // Set ahead of the rest because Save calls Load again; set at the end, a first run without a
    // record would recurse without end.
    isLoaded = true;
    const Record record = Record::Load(KEY);
    // The range stops at 19 stars, since the twentieth turns them into a chest.
    lootBoxSaveData = {record["lootBoxUnlockWithStars"].Int(0, CHEST_UNLOCK_WITH_STARS_AMOUNT - 1).value_or(0),
                       record["lootBoxesToCollect"].Int().value_or(0)};
    if (Store::HasKey(KEY)) {
        Log::Debug("Load: {}", record.Text());
    } else {
        Save();
    }
    OwedRewards::GiveLeftovers();
}

void LootBoxData::Save() {
    // Without this, a save before the first load would overwrite the stored counts with zeros.
    Load();
    Record::Of({{"lootBoxUnlockWithStars", lootBoxSaveData.lootBoxUnlockWithStars},
                {"lootBoxesToCollect", lootBoxSaveData.lootBoxesToCollect}})
        .StoreAs(KEY);
    Store::Flush();
}

void LootBoxData::AwardStars(int amount) {
    Load();
    int& stars = lootBoxSaveData.lootBoxUnlockWithStars;
    // The popup takes the count from before the award, so it must come ahead of the addition.
    AwardStarsPopup::Init(stars, amount);
    stars += amount;
    BrindakAnalytics::ReportEvent("Award Stars", {{"stars", amount}}, GameEvent::NONE);
    // From 18 stars, an award of 5 makes 23: one chest to collect, and 3 stars carried over.
    if (stars >= CHEST_UNLOCK_WITH_STARS_AMOUNT) {
        stars -= CHEST_UNLOCK_WITH_STARS_AMOUNT;
        ++lootBoxSaveData.lootBoxesToCollect;
    }
    Save();
}

int LootBoxData::GetCurrentStars() {
    Load();
    return lootBoxSaveData.lootBoxUnlockWithStars;
}

int LootBoxData::GetNumberOfStarChestsToCollect() {
    Load();
    return lootBoxSaveData.lootBoxesToCollect;
}

int LootBoxData::ChestsOwned() {
    ShopData::Load();
    return ShopData::GetNumberOfItemInInventory(CHEST);
}

void LootBoxData::CollectStarChests() {
    // The getter also loads the record, so the count is right even on the first call.
    ShopData::GiveItem(CHEST, GetNumberOfStarChestsToCollect(), true);
    lootBoxSaveData.lootBoxesToCollect = 0;
    SoundManager::PlayAtCamera("Get_a_Star"_sound);
    Save();
}

bool LootBoxData::OpenLootBox() {
    Load();
    if (ChestsOwned() == 0) {
        ADHelper::ShowVideo(ConsumeAndOpenChest);
        return false;
    }
    ConsumeAndOpenChest();
    return true;
}

void LootBoxData::GenerateAndDisplayOpeningLootBox() {
    Log::Debug("Open the lootbox");
    OpenLootBoxScreen::OpenLootBox(LootBox());
    BrindakAnalytics::ReportEvent("Open Loot Box");
}

LootBoxData::LootBox::LootBox() {
    // The table must be filled before its drawable entries are counted.
    LootBoxItem::Init();
    const auto drawable = std::ranges::count_if(LootBoxItem::items, [](const auto& item) { return item.rarity > 0; });
    // Repeats are discarded and drawn again, so the rewards in a chest differ. The target is
    // capped by the number of entries with a weight: with only 3 of them, the loop would never
    // reach 4.
    while (std::ssize(items) < std::min<std::ptrdiff_t>(NUM_ITEMS, drawable)) {
        const LootBoxItem& drawn = LootBoxItem::GenerateItem();
        if (std::ranges::find(items, drawn) == items.end()) items.push_back(drawn);
    }
    Log::Debug("Loot Box");
    for (const LootBoxItem& item : items) Log::Debug("{}", item.ToString());
}

int LootBoxItem::GemCostToRarity(int gemCost) {
    // 10, 20 and 100 gems weigh 300, 150 and 30. The test also avoids a division by zero.
    return gemCost > 0 ? RoundToInt(RARITY_OF_ONE_GEM / static_cast<float>(gemCost)) : 0;
}

void LootBoxItem::Init() {
    if (isInit) return;
    isInit = true;
    for (int gems : GEM_REWARDS) {
        items.push_back({.lootType = LootType::GEM, .amount = gems, .rarity = GemCostToRarity(gems)});
    }
    ShopData::Load();
    for (const ShopData::ItemData& entry : ShopData::data->items) {
        // Keeps a chest from containing another chest.
        if (entry.item == CHEST) continue;
        items.push_back({.lootType = LootType::ITEM, .rarity = GemCostToRarity(entry.cost), .itemType = entry.item});
    }
    for (const auto unit : EnumValues<Brindak::Skin::SkinableUnit>()) {
        const SkinData::SkinList* skins = SkinData::GetSkins(unit);
        if (!skins) continue;
        for (Brindak::Skin* offered : *skins) {
            // Free skins are left out altogether, while free items stay in the table with weight
            // 0.
            if (offered->cost == 0) continue;
            items.push_back({.lootType = LootType::SKIN, .rarity = GemCostToRarity(offered->cost), .skin = offered});
        }
    }
    // Must follow the last insertion, as GenerateItem rolls against this sum.
    for (const LootBoxItem& item : items) totalRarity += item.rarity;
    Log::Debug("Total Rarity: {}", totalRarity);
}

const LootBoxItem& LootBoxItem::GenerateItem() {
    Init();
    const int roll = Random().Range(0, totalRarity);
    Log::Debug("{} out of {}", roll, totalRarity);
    // Each weight covers a stretch of the roll's range, in table order: 0 to 299 gives 10 gems,
    // 300 to 449 gives 20. An entry of weight 0 cannot turn the roll negative, so it is passed
    // over.
    return *EntryAtWeight(items, &LootBoxItem::rarity, roll);
}

void LootBoxItem::TestLootBoxes() {
    constexpr int CHESTS = 100;
    std::vector<LootBoxItem> drawn;
    for (int i = 0; i < CHESTS; ++i) std::ranges::copy(LootBox().items, std::back_inserter(drawn));
    for (const LootBoxItem& item : items) {
        // Rewards that did not come up are not logged. As no box repeats a reward, a count stays
        // within 100.
        if (const auto count = std::ranges::count(drawn, item)) Log::Debug("{} {}", EnumName(item.lootType), count);
    }
}

// The skin is looked at only once the other two types are ruled out, because their entries leave
// it unset.
bool LootBoxItem::GiveToUser(Object* origin) const {
    if (lootType == LootType::GEM) {
        ShopData::GiveGems(amount, GameEvent::NONE, false, "", origin);
    } else if (lootType == LootType::ITEM) {
        ShopData::GiveItem(itemType, 1, false);
    } else if (SkinData::IsPurchased(skin)) {
        ShopData::GiveGems(skin->cost, GameEvent::NONE, true, "", origin);
        return false;
    } else {
        SkinData::Purchase(*skin, true);
    }
    return true;
}

std::string LootBoxItem::ToString() const {
    if (lootType == LootType::GEM) return fmt::format("{} - Gems: {}", rarity, amount);
    if (lootType == LootType::ITEM) return fmt::format("{} - Item: {}", rarity, EnumName(itemType));
    return fmt::format("{} - Skin: {}", rarity, skin->name);
}

}  // namespace game
