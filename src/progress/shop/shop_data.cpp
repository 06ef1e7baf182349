/*
 * Keeps the player's gems, items and pending redemption in static members and writes them to the
 * store. Load fills them once; the functions that give, spend, buy or consume make sure of that
 * first, change the members and then call Save. Two numbers describe the gems: `gems` is the real
 * balance, while `gemsToDisplay` follows it for the counters. Purchases look up their price
 * through GetItemData, which also triggers the load.
 */
#include "progress/shop/shop_data.h"

#include "common/text_forms.h"
#include "engine/store/store.h"
#include "progress/campaign_data.h"
#include "progress/catalogue.h"
#include "progress/record.h"
#include "progress/shop/protected_prefs.h"
#include "screens/shop/reward_effects.h"
#include "screens/shop/shop.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using Item = ShopData::Item;

constexpr const char* ITEMS_KEY = "items";
constexpr const char* REDEMPTION_KEY = "ombrelItemToRedeem";
// The counters are plain ints, so this is both the upper bound for stored numbers and the most a
// balance can hold.
constexpr int LARGEST_BALANCE = std::numeric_limits<int>::max();
/// More pictures than this would only cover each other.
constexpr int MOST_FLYING_ITEMS = 100;
constexpr float RECEIVED_ITEM_DELAY = 0.4f;

struct SpendEvent {
    Item item;
    const char* name;
    GameEvent event;
};

constexpr SpendEvent SPEND_EVENTS[] = {
    {Item::MINER_GOLD_RUSH, "Miner Gold Rush", GameEvent::SPENT_MINER_GOLD_RUSH},
    {Item::ZUDIREDUVE_RAGE, "Zudireduve Rage", GameEvent::SPENT_ZUDIREDUVE_RAGE},
    {Item::DERODARE_RAIN, "Derodare Rain", GameEvent::SPENT_DERODARE_RAIN},
    {Item::VORIDADA_MADNESS, "Voridada Madness", GameEvent::SPENT_VORIDADA_MADNESS},
    {Item::STATUE_TURRET, "Turret Power", GameEvent::SPENT_STATUE_TURRET},
    {Item::GOLDEN_VORIDADA, "Golden Voridada", GameEvent::SPENT_GOLDEN_VORIDADA},
    {Item::THE_ELITE, "Summon The Elite", GameEvent::SPENT_THE_ELITE},
    {Item::THE_ANCIENT_GIANT, "Daduriv Uzo Vezaz", GameEvent::SPENT_THE_ANCIENT_GIANT},
};

void ReportSpending(const ShopData::ItemData& entry) {
    BrindakAnalytics::ReportEvent("Gems Spent", GameEvent::NONE, entry.cost);
    // SPAWN_RIDUD and BASIC_LOOT_BOX have no row in the table, so for them the general event above
    // is the only one.
    for (const SpendEvent& row : SPEND_EVENTS) {
        if (row.item == entry.item) BrindakAnalytics::ReportEvent(row.name, row.event, entry.cost);
    }
}

void AddToInventory(Item item, int count) {
    // The index operator creates a missing entry with the count 0, so a first item needs no
    // special case.
    int& owned = ShopData::inventory[EnumName(item)];
    // The sum stops at the limit of int instead of overflowing, which would be undefined
    // behaviour.
    owned = AddSaturating(owned, count);
}

void ReadItems() {
    Record record = Record::Parse(ProtectedPrefs::GetString(ITEMS_KEY));
    // A lost cipher key must not cost the player their gems.
    if (!record["gems"].Int()) record = Record::Load(ITEMS_KEY);

    ShopData::gems = record["gems"].Int(0, LARGEST_BALANCE).value_or(0);
    ShopData::gemsToDisplay = static_cast<float>(ShopData::gems);
    ShopData::hasDisabledAds = record["hasDisabledAds"].Flag().value_or(false);
    // The saved counts replace those in memory. Entries whose value is no usable number are left
    // out, and an item without an entry counts as 0.
    ShopData::inventory.clear();
    for (const auto& [name, value] : record["inventory"].Members()) {
        if (const auto count = value.Int(0, LARGEST_BALANCE)) ShopData::inventory[name] = *count;
    }
}

void ReadRedemption() {
    const Record record = Record::Load(REDEMPTION_KEY);
    // Without a stored redemption the optional stays empty, which the other functions take as
    // nothing to redeem.
    if (!record.IsObject()) return;
    Log::Debug("{}", record.Text());
    ShopData::ombrelItemToRedeem = {.email = record["email"].String().value_or(""),
                                    .transactionId = record["transactionId"].String().value_or(""),
                                    .itemId = record["itemId"].String().value_or(""),
                                    .hasBeenRedeemed = record["hasBeenRedeemed"].Flag().value_or(false)};
}

void WriteRedemption(const ShopData::OmbrelItemToRedeem& redemption) {
    Record::Of({{"email", redemption.email},
                {"transactionId", redemption.transactionId},
                {"itemId", redemption.itemId},
                {"hasBeenRedeemed", redemption.hasBeenRedeemed}})
        .StoreAs(REDEMPTION_KEY);
}

}  // namespace

std::optional<ShopData::OmbrelItemToRedeem> ShopData::ombrelItemToRedeem;

void ShopData::Load() {
    if (isLoaded) return;
    // A scene change destroys the gems that are still flying.
    Scene::Loaded().Add(nullptr, [] { gemsToDisplay = static_cast<float>(gems); });
    // Must be set before the Save below, which returns at once while the flag is false; the first
    // record would then not be written.
    isLoaded = true;
    data = &LoadCatalogue<ShopData>("ShopData"_template);
    ReadRedemption();
    if (Store::HasKey(ITEMS_KEY)) {
        ReadItems();
    } else {
        // With no record yet, the starting values are stored, so the next start finds the key and
        // reads it.
        Save();
    }
}

void ShopData::Save() {
    ADHelper::Log(fmt::format("ShopData.isLoaded:{}", FlagText(isLoaded)));
    // Before the load the members still hold their defaults, and writing them would replace the
    // player's real balance.
    if (!isLoaded) return;
    const Record record = Record::Of({{"gems", gems}, {"hasDisabledAds", hasDisabledAds}, {"inventory", inventory}});
    ProtectedPrefs::SetString(ITEMS_KEY, record.Text());
    // The redemption has a key of its own and goes through the plain record store, unlike the
    // items above. When none is set, the stored one is left untouched.
    if (ombrelItemToRedeem) WriteRedemption(*ombrelItemToRedeem);
    Store::Flush();
}

void ShopData::GiveGems(int amount, GameEvent googlePlayEvent, bool hasAnimation, const std::string& analyticsEventName,
                        Object* origin) {
    ADHelper::Log(fmt::format("Give gems: {}", amount));
    if (amount == 0) return;
    Load();
    // Remembered because the balance may grow by less than `amount` when it reaches the limit; the
    // display has to follow the real growth.
    const int start = gems;
    gems = AddSaturating(gems, amount);
    BrindakAnalytics::ReportEvent(analyticsEventName, googlePlayEvent, amount);
    Save();
    if (hasAnimation) {
        GemRewardEffect::Play(start, gems, origin);
    } else {
        // Adds the growth instead of copying `gems`, so that gems still flying stay uncounted:
        // with 100 owned and 80 shown, a gift of 5 gives 105 and 85, and the gap of 20 remains.
        gemsToDisplay += static_cast<float>(gems - start);
    }
}

// Does not compare the amount with the balance. The caller has to do that first, as BuyItem and
// SkinData::Purchase do, or the balance drops below zero.
void ShopData::SpendGems(int amount) {
    Load();
    gems = AddSaturating(gems, -amount);
    // Copies the balance outright, so any gap left by flying gems closes at this moment.
    gemsToDisplay = static_cast<float>(gems);
    Save();
}

int ShopData::GenerateGems(float /*levelFinishTime*/, int /*difficulty*/) {
    Load();
    const int least = data->minGemsPerLevel, most = data->maxGemsPerFinishedLevel;
    // With the limits 2 and 10, a random value of 0.5 gives 0.5 * 8 + 2 = 6. The clamp keeps the
    // result inside the limits whatever the rounding does.
    int amount = Clamp(static_cast<int>(std::floor(Random().Value() * (most - least) + least)), least, most);
    // Integer division after the clamp, so 5 becomes 2 and the result may lie below the configured
    // minimum: 2 becomes 1.
    if (CampaignData::IsInEndlessDeadsMode()) amount /= 2;
    // The balance and its display rise here without animation. The effect below then counts from 0
    // to the amount of this match, not from the old balance to the new one.
    GiveGems(amount, GameEvent::GEMS_FROM_MATCHES, false, "Gems");
    GemRewardEffect::Play(0, amount, nullptr);
    return amount;
}

void ShopData::GiveItem(Item item, int count, bool hasAnimation) {
    Load();
    AddToInventory(item, count);
    if (item == Item::BASIC_LOOT_BOX) {
        BrindakAnalytics::ReportEvent("Chest Received", {{"chests", count}}, GameEvent::NONE);
    }
    // Only the pictures are capped: a count of 250 adds 250 items but plays 100 effects. Random
    // delays keep them from all starting together.
    for (int i = 0; hasAnimation && i < std::min(count, MOST_FLYING_ITEMS); ++i) {
        ItemRewardEffect::Play(item, RECEIVED_ITEM_DELAY * (1 + CosmeticRandom().Value()), false);
    }
    Save();
}

void ShopData::BuyItem(Item item, bool isFree) {
    const ItemData* entry = GetItemData(item);
    if (!entry) return;
    // GetItemData above has already loaded the balance, so this compares with the saved gems and
    // not with the initial 0.
    if (!isFree && gems < entry->cost) {
        Shop::OfferGems();
        return;
    }
    // Has to come before SpendGems, whose Save writes the inventory along with the gems; one write
    // then holds both the item and its payment.
    AddToInventory(item, 1);
    if (isFree) {
        Save();
    } else {
        SpendGems(entry->cost);
        ItemRewardEffect::Play(item, 0, true);
    }
}

void ShopData::BuyItemButton(const std::string& itemName) {
    // A name that is no Item is ignored without a message.
    if (const auto item = EnumFromName<Item>(itemName)) BuyItem(*item);
}

bool ShopData::ConsumeItem(Item item) {
    ADHelper::Log("ConsumeItem");
    const ItemData* entry = GetItemData(item);
    // Valid only after GetItemData, which loads the inventory. Searching with find avoids creating
    // an entry for an item the player never had.
    const auto owned = inventory.find(EnumName(item));
    if (!entry || owned == inventory.end()) return false;
    ReportSpending(*entry);
    if (owned->second <= 0) return false;
    // The entry stays in the map at 0 when the last one is used, hence the check for a positive
    // count above.
    --owned->second;
    Save();
    return true;
}

int ShopData::GetNumberOfItemInInventory(Item item) {
    const auto owned = inventory.find(EnumName(item));
    return owned == inventory.end() ? 0 : owned->second;
}

}  // namespace game
