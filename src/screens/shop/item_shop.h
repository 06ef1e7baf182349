#pragma once

#include <map>

#include "progress/shop_data.h"

namespace game {

/// The shop's tab of team powers.
class ItemShop : public Behaviour {
public:
    static inline Ref<ItemShop> instance;

    /// Each item's card, where its flying picture lands.
    std::map<ShopData::Item, Ref<Object>> itemToButtons;
};

}  // namespace game
