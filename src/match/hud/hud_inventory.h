#pragma once

#include <map>

#include "common/prelude.h"
#include "progress/shop/shop_data.h"

namespace game {

class Spell;

/// A card of the power bar, which shows the cooldown of the power cast from it.
class InventoryCard : public Behaviour {
public:
    static void Describe(Schema<InventoryCard>& schema);

    /// Shown once a power has been cast from this card.
    Ref<Object> activated;
    Ref<Image> cooldownImage;
    /// Marks a card that can be used only through a video.
    Ref<Object> videoIcon;
    Ref<Image> picture;
    Ref<Text> count;

    bool CanCast() const;
    Spell* GetAttachedSpell() const { return spell; }
    void AttachSpell(Spell& cast);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<Spell> spell;
    Ref<Animator> animator;
};

/// The slide-out bar of team powers.
class HudInventory : public Behaviour {
public:
    static inline Ref<HudInventory> instance;

    static void Describe(Schema<HudInventory>& schema);

    Ref<Toggle> toggle;
    /// Has the flag "IsVisible".
    Ref<Animator> animator;
    /// The card that the others are copied from.
    Ref<Object> inventoryPrefab;
    /// Has the trigger "Blink".
    Ref<Animator> shopButtonAnimator;
    std::map<ShopData::Item, Ref<Object>> itemToButtons;

    /// Shows the cards of the powers that can be used, with their stock.
    void UpdateInventory();
    /// Casts a power from stock, or offers a video for it when there is none.
    void UseItem(ShopData::Item item);
    void OnToggle();
    void ShowInventory();
    void HideInventory();

protected:
    void OnStart() override;

private:
    void AddCard(ShopData::Item item);
    InventoryCard& Card(ShopData::Item item) const;
    void Cast(ShopData::Item item);
    void OfferVideoFor(ShopData::Item item);
    void SetOpen(bool isOpen);
};

}  // namespace game
