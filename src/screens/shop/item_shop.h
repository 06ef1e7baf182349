#pragma once

#include <map>

#include "progress/shop/shop_data.h"

namespace game {

/// One item on the shelves, with its price and how many the player has.
class ShopItemCard : public Behaviour {
public:
    static void Describe(Schema<ShopItemCard>& schema);

    ShopData::Item item = ShopData::Item::DERODARE_RAIN;
    Ref<Text> title, gems, numberInInventory;
    Ref<Image> itemImage, selectedImage;
    /// Plays "BoughtItem" whenever the count changes.
    Ref<Animator> boughtItemAnimator;

    /// Lays out its item's title.
    void Check(Problems& problems) const override;

    void SetItem(ShopData::Item shown);
    void SetItemDetails();
    void SetSelected(bool value);

protected:
    void OnFrame() override;

private:
    int numItems = 0;
};

/// The shop's tab of team powers.
class ItemShop : public Behaviour {
public:
    static inline Ref<ItemShop> instance;

    static void Describe(Schema<ItemShop>& schema);

    ShopData::Item selectedItem = ShopData::Item::MINER_GOLD_RUSH;
    Ref<Text> selectedTitleText, selectedDescriptionText, selectedGemCostText;
    Ref<Button> selectedBuyButton;
    /// Each item's card, where its flying picture lands.
    std::map<ShopData::Item, Ref<ShopItemCard>> itemToButtons;
    Ref<Object> itemCardsPanel;
    Ref<ShopItemCard> chestItemButton;

    /// Takes an item's name. The chest is not selected, but brings up its opening screen.
    void SelectItem(const std::string& item);
    /// Lays out every item's title and description.
    void Check(Problems& problems) const override;
    void BuyItem();
    void OpenLootBox();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUpCards();
    void ShowDetails(const ShopData::ItemData& entry);
};

}  // namespace game
