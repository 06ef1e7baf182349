/*
 * Turns a bought pack's catalogue entry into grants: items first, then chests, the ad switch and
 * finally gems. A card may leave a mark on the open shop through `MarkPack`; the next grant takes
 * that mark and lets it override the listed number of gems. The mark must therefore be set before
 * the purchase is granted.
 */
#include "screens/shop/gems/in_app_billing.h"

#include "screens/shop/shop.h"

namespace game {
namespace {

constexpr std::string_view GEM_PACK = "sku_gems_1", GEM_PACK_MARK = "videoBuyGem";
/// Its own identifier is its mark.
constexpr std::string_view CHEST_PACK = "sku_10_chests";
constexpr int GEM_PACK_GEMS = 100, CHEST_PACK_GEMS = 1;

// Empties the mark as it reads it, so that one mark counts for one grant.
std::string TakeMark() {
    return Shop::instance ? std::exchange(Shop::instance->videoBuyGem, {}) : "";
}

int GemsOfPack(int listed, std::string_view mark) {
    // Tested before the listed amount, so a marked chest pack pays its 1 gem even if 0 are listed.
    // The other mark needs a positive listing: 500 listed becomes 100, but 0 stays 0.
    if (mark == CHEST_PACK) return CHEST_PACK_GEMS;
    if (listed <= 0) return 0;
    return mark == GEM_PACK_MARK ? GEM_PACK_GEMS : listed;
}

void DisableAds() {
    Log::Debug("Disable Ads");
    ShopData::Load();
    ShopData::hasDisabledAds = true;
    ShopData::Save();
}

}  // namespace

void InAppBilling::MarkPack(std::string_view sku) {
    if (!Shop::instance) return;
    if (sku == GEM_PACK) Shop::instance->videoBuyGem = GEM_PACK_MARK;
    if (sku == CHEST_PACK) Shop::instance->videoBuyGem = CHEST_PACK;
}

void InAppBilling::Purchase(const std::string& productId) {
    const ShopData::InAppPurchaseData* data = ShopData::GetPurchaseData(productId);
    Log::Debug("ShopData.GetPurchaseData(productId):{}", data ? data->name : "");
    if (data) GiveItemsForPurchase(*data);
}

void InAppBilling::GiveItemsForPurchase(const ShopData::InAppPurchaseData& data) {
    for (const ShopData::ItemPackData& pack : data.itemPackData) {
        Log::Debug("Give user {} x {}", pack.count, EnumName(pack.item));
        ShopData::GiveItem(pack.item, pack.count, true);
    }
    Log::Debug(" data.chests:{}", data.chests);
    if (data.chests > 0) ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, data.chests, true);
    if (data.disableAds) DisableAds();
    Log::Debug("data.gems:{}", data.gems);
    if (const int gems = GemsOfPack(data.gems, TakeMark())) ShopData::GiveGems(gems, GameEvent::NONE, true, "Gems");
}

}  // namespace game
