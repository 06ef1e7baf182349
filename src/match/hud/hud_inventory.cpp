/*
 * Fills the power bar with one card per shop item, copied from a template, and turns a click on a
 * card into a cast. UseItem reaches Cast either directly, after taking one item from stock, or
 * later, from the callback of a video. Cast hands the new spell to its card, which then reads the
 * cooldown from it in each frame. Cards are found through itemToButtons, so OnStart has to fill
 * that before a card is looked up.
 */
#include "match/hud/hud_inventory.h"

#include "battle/powers/spell.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "services/ads/ad_helper.h"

namespace game {

ENGINE_REGISTER(InventoryCard);
ENGINE_REGISTER(HudInventory);

void InventoryCard::Describe(Schema<InventoryCard>& schema) {
    schema.Field("activated", &InventoryCard::activated)
        .Field("cooldownImage", &InventoryCard::cooldownImage)
        .Field("videoIcon", &InventoryCard::videoIcon)
        .Field("picture", &InventoryCard::picture)
        .Field("count", &InventoryCard::count);
}

void InventoryCard::OnCreate() {
    activated->SetActive(false);
    animator = GetComponent<Animator>();
}

void InventoryCard::OnEnable() {
    cooldownImage->fillAmount = 0;
}

void InventoryCard::OnFrame() {
    animator->SetFlag("IsActivated"_flag, spell != nullptr);
    cooldownImage->fillAmount = spell ? spell->GetCooldownRatioRemaining() : 0;
}

bool InventoryCard::CanCast() const {
    const Spell* attached = GetAttachedSpell();
    return !attached || attached->GetCooldownRatioRemaining() <= 0;
}

void InventoryCard::AttachSpell(Spell& cast) {
    spell = &cast;
    activated->SetActive(true);
}

void HudInventory::Describe(Schema<HudInventory>& schema) {
    schema.Field("toggle", &HudInventory::toggle)
        .Field("animator", &HudInventory::animator)
        .Field("inventoryPrefab", &HudInventory::inventoryPrefab)
        .Field("shopButtonAnimator", &HudInventory::shopButtonAnimator)
        .Operation("OnToggle", &HudInventory::OnToggle);
}

void HudInventory::OnStart() {
    instance = this;
    for (ShopData::Item item : EnumValues<ShopData::Item>()) AddCard(item);
    inventoryPrefab->SetActive(false);
    UpdateInventory();
}

void HudInventory::AddCard(ShopData::Item item) {
    Object& bar = *inventoryPrefab->Parent();
    Object& copy = Instantiate(*inventoryPrefab, &bar);
    copy.SetActive(true);
    // The copy already counts among the children. With 5 of them the index is 3, the last place
    // but one, so the bar's last child stays behind the new card.
    copy.SetSiblingIndex(static_cast<int>(bar.Children().size()) - 2);
    itemToButtons[item] = &copy;
    InventoryCard& card = Card(item);
    card.picture->sprite = ShopData::GetItemData(item)->image;
    // Set once: the mark tells what the card offered when the battle began.
    card.videoIcon->SetActive(ShopData::GetNumberOfItemInInventory(item) <= 0);
    copy.GetComponent<Button>()->onClick.Add(
        this, [this, item] { UseItem(item); }, "HudInventory.UseItem", EnumName(item));
}

InventoryCard& HudInventory::Card(ShopData::Item item) const {
    return *itemToButtons.at(item)->GetComponent<InventoryCard>();
}

void HudInventory::UpdateInventory() {
    for (const auto& [item, card] : itemToButtons) {
        const ShopData::ItemData& data = *ShopData::GetItemData(item);
        const int owned = ShopData::GetNumberOfItemInInventory(item);
        // OnStart makes a card for every item, so those that are no battle powers are hidden here.
        // A power with a stock of 0 stays in view only when its data asks for it.
        card->SetActive(data.isInGameSpell && (owned > 0 || data.showEvenIfHaveNone));
        Card(item).count->SetText(std::to_string(owned));
    }
}

void HudInventory::UseItem(ShopData::Item item) {
    if (Game::instance->winningTeam || !Card(item).CanCast()) return;
    if (!Spell::MayCast(item)) {
        SoundManager::PlayAtCamera("Error"_sound);
    } else if (ShopData::ConsumeItem(item)) {
        // ConsumeItem has already taken one from stock, so Cast takes nothing itself and can serve
        // the video path too.
        Cast(item);
    } else if (ShopData::GetNumberOfItemInInventory(item) == 0) {
        OfferVideoFor(item);
    }
}

void HudInventory::Cast(ShopData::Item item) {
    if (Spell* spell = Spell::Cast(item, *Game::instance->friendlyTeam)) Card(item).AttachSpell(*spell);
    UpdateInventory();
    Hud::PlaySound("SpellActivate"_sound, 1);
}

void HudInventory::OfferVideoFor(ShopData::Item item) {
    Time::SetScale(0);
    // The bar may be gone when the video ends, so the first callback holds a Ref and tests it.
    // Time restarts before the cast; the second callback only restarts time.
    ADHelper::ShowVideo(
        [self = Ref(this), item] {
            if (!self) return;
            Game::instance->ResumeTime();
            self->Cast(item);
        },
        [] {
            if (Game::instance) Game::instance->ResumeTime();
        });
    shopButtonAnimator->SetTrigger("Blink");
    Hud::PlaySound("Error"_sound, 1);
}

void HudInventory::OnToggle() {
    animator->SetFlag("IsVisible"_flag, toggle->IsOn());
}

void HudInventory::ShowInventory() {
    SetOpen(true);
}

void HudInventory::HideInventory() {
    SetOpen(false);
}

void HudInventory::SetOpen(bool isOpen) {
    toggle->SetOn(isOpen);
    // Called directly so that the animator follows in any case; setting the same flag twice
    // changes nothing.
    OnToggle();
}

}  // namespace game
