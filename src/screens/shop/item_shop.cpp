/*
 * Fills the shop's item tab with cards and keeps them in step with the inventory. `SetUpCards`
 * deals the in-game spells to the cards, wires each card's button to `SelectItem` and records
 * which card shows which item. Selecting copies an entry's texts and price to the details, and
 * `BuyItem` then acts on that selection. Cards compare their count with the inventory every frame,
 * so a purchase needs no call back to them.
 */
#include "screens/shop/item_shop.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/catalogue.h"
#include "screens/shop/chests/open_loot_box_screen.h"
#include "services/ads/ad_helper.h"

namespace game {

using Item = ShopData::Item;

ENGINE_REGISTER(ShopItemCard);
ENGINE_REGISTER(ItemShop);

void ShopItemCard::Describe(Schema<ShopItemCard>& schema) {
    schema.Field("item", &ShopItemCard::item)
        .Field("title", &ShopItemCard::title)
        .Field("gems", &ShopItemCard::gems)
        .Field("numberInInventory", &ShopItemCard::numberInInventory)
        .Field("itemImage", &ShopItemCard::itemImage)
        .Field("selectedImage", &ShopItemCard::selectedImage)
        .Field("boughtItemAnimator", &ShopItemCard::boughtItemAnimator);
}

// A card shows whichever item the shop gives it.
void ShopItemCard::Check(Problems& problems) const {
    if (!title) return;
    for (const ShopData::ItemData& entry : LoadCatalogue<ShopData>("ShopData"_template).items) {
        title->CheckTerm(problems, entry.title);
    }
}

void ShopItemCard::SetItem(Item shown) {
    item = shown;
    // An item without an entry keeps the previous picture, but its count is still refreshed.
    if (const ShopData::ItemData* entry = ShopData::GetItemData(item)) itemImage->sprite = entry->image;
    SetItemDetails();
}

void ShopItemCard::SetItemDetails() {
    numItems = ShopData::GetNumberOfItemInInventory(item);
    numberInInventory->SetText(std::to_string(numItems));
}

void ShopItemCard::SetSelected(bool value) {
    selectedImage->GetObject().SetActive(value);
}

void ShopItemCard::OnFrame() {
    // Price and title are written anew each frame, so a change in the entry shows without another
    // `SetItem`.
    if (const ShopData::ItemData* entry = ShopData::GetItemData(item)) {
        gems->SetText(std::to_string(entry->cost));
        title->SetTerm(entry->title);
    }
    // `SetItem` has already stored the count, so a card first filled with 3 stays still. When 3
    // becomes 4, the text is refreshed and the trigger fires once, because `SetItemDetails` stores
    // the 4.
    if (numItems == ShopData::GetNumberOfItemInInventory(item)) return;
    SetItemDetails();
    boughtItemAnimator->SetTrigger("BoughtItem");
}

void ItemShop::Describe(Schema<ItemShop>& schema) {
    schema.Field("selectedTitleText", &ItemShop::selectedTitleText)
        .Field("selectedDescriptionText", &ItemShop::selectedDescriptionText)
        .Field("selectedGemCostText", &ItemShop::selectedGemCostText)
        .Field("selectedBuyButton", &ItemShop::selectedBuyButton)
        .Field("itemCardsPanel", &ItemShop::itemCardsPanel)
        .Field("chestItemButton", &ItemShop::chestItemButton)
        .Operation("SelectItem", &ItemShop::SelectItem, ShopData::ITEM)
        .Operation("BuyItem", &ItemShop::BuyItem)
        .Operation("OpenLootBox", &ItemShop::OpenLootBox);
}

void ItemShop::OnCreate() {
    SetUpCards();
    // Comes after the cards are dealt, since the highlight is found by comparing each card's item
    // with the name. `instance` is set last, so whoever finds it also finds the map of cards
    // filled.
    SelectItem(EnumName(selectedItem));
    instance = this;
}

void ItemShop::OnEnable() {
    ADHelper::Log("ItemShop");
    ADHelper::ShowBanner();
    ADHelper::ShowInter();
}

void ItemShop::OnDestroy() {
    // The reward effects look here for a card to land on, and take null to mean that there is
    // none.
    instance = nullptr;
}

void ItemShop::SetUpCards() {
    itemCardsPanel->SetActive(true);
    const auto cards = GetComponentsInChildren<ShopItemCard>(Search::ALL);
    std::size_t next = 0;
    for (const Item item : ShopData::shopOrder) {
        const ShopData::ItemData* entry = ShopData::GetItemData(item);
        // A skipped item uses up no card, because `next` moves on only below. If the second of
        // three items is no spell, the third gets the second card.
        if (!entry || !entry->isInGameSpell) continue;
        // The panel needs at least as many cards as there are spells in the order, since `at`
        // refuses an index past the end.
        ShopItemCard& card = *cards.at(next++);
        card.SetItem(item);
        itemToButtons[item] = &card;
        // The item is captured by value, so each button keeps its own after the loop has moved on.
        const auto select = [this, item] { SelectItem(EnumName(item)); };
        card.GetComponent<Button>()->onClick.Replace(this, select, "ItemShop.SelectItem", EnumName(item));
    }
    chestItemButton->SetItem(Item::BASIC_LOOT_BOX);
    // The chest's card is not dealt by the loop, so it joins the map here; that lets a flying
    // chest land on it.
    itemToButtons[Item::BASIC_LOOT_BOX] = chestItemButton;
}

void ItemShop::SelectItem(const std::string& item) {
    // Leaves before the details and highlights change, so `BuyItem` still refers to the item
    // chosen earlier.
    if (item == EnumName(Item::BASIC_LOOT_BOX)) return OpenLootBox();
    selectedBuyButton->GetObject().SetActive(true);
    for (const ShopData::ItemData& entry : ShopData::data->items) {
        ADHelper::Log(EnumName(entry.item));
        // A name that matches no entry leaves the details and `selectedItem` as they were, while
        // the loop over the cards below switches off their highlights.
        if (EnumName(entry.item) == item) ShowDetails(entry);
    }
    for (ShopItemCard* card : GetComponentsInChildren<ShopItemCard>()) card->SetSelected(EnumName(card->item) == item);
}

void ItemShop::Check(Problems& problems) const {
    if (!selectedTitleText || !selectedDescriptionText) return;
    for (const ShopData::ItemData& entry : LoadCatalogue<ShopData>("ShopData"_template).items) {
        selectedTitleText->CheckTerm(problems, entry.title);
        selectedDescriptionText->CheckTerm(problems, entry.description);
    }
}

void ItemShop::ShowDetails(const ShopData::ItemData& entry) {
    selectedItem = entry.item;
    selectedTitleText->SetTerm(entry.title);
    selectedDescriptionText->SetTerm(entry.description);
    selectedGemCostText->SetText(std::to_string(entry.cost));
}

void ItemShop::BuyItem() {
    Log::Debug("{}", EnumName(selectedItem));
    ShopData::BuyItem(selectedItem, false);
}

void ItemShop::OpenLootBox() {
    OpenLootBoxScreen::Show(false);
}

}  // namespace game
