#pragma once

#include "progress/shop/shop_data.h"

namespace game {

/// Hands the contents of the catalogue's packs to the player.
class InAppBilling {
public:
    /// Two packs pay a fixed number of gems when they come from their cards; this marks the open shop for them.
    static void MarkPack(std::string_view sku);
    /// Grants nothing for an identifier that the catalogue lacks.
    static void Purchase(const std::string& productId);
    /// Uses up the shop's mark.
    static void GiveItemsForPurchase(const ShopData::InAppPurchaseData& data);
};

}  // namespace game
