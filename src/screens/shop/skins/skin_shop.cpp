/*
 * Lets the player pick a kind by its figure, then a skin by its card, trying the skin on before
 * buying it. OnEnable ties the figures to their kinds and selects the opening one; SelectUnit then
 * fills the cards and passes the kind's worn skin to SelectSkin, which lights its card, fills the
 * panel and dresses the figure. The map from kinds to figures is shared by these steps and must be
 * filled before the first SelectUnit.
 */
#include "screens/shop/skins/skin_shop.h"

#include "battle/asset_cache.h"
#include "battle/units/main_statue.h"
#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/shop.h"
#include "screens/shop/skins/selected_skin_panel.h"
#include "screens/shop/skins/skin_preview.h"

namespace game {
namespace {

using Skin = Brindak::Skin;

int CostOf(const Skin* skin) {
    return skin->cost;
}

/// A save may name a skin that the game no longer has; the kind is then shown in its free one.
Skin& WornBy(Skin::SkinableUnit unit) {
    Skin& worn = SkinData::GetCurrentSkin(Skin::GetTypeFromSkinnableUnit(unit));
    // Among costs of 100, 0 and 50 this gives the skin that costs 0. The kind must have at least
    // one skin, since the minimum of an empty list is undefined.
    return &worn == &SkinData::None() ? *std::ranges::min(*SkinData::GetSkins(unit), {}, CostOf) : worn;
}

// Four types have a fixed list, even if it is empty. The others take the first that has entries,
// in the order helmet, bag, weapon, quiver: with no helmet or bag but two weapons, the weapon list
// is returned.
const std::vector<std::string>& IconAttachments(UnitType type, const Skin& skin) {
    if (type == UnitType::ZUDIREDUVE || type == UnitType::MINER) return skin.weaponAttachments;
    if (type == UnitType::VORIDADA) return skin.arrowAttachments;
    if (type == UnitType::RAZEREVA) return skin.helmetAttachments;
    for (const auto* list : {&skin.helmetAttachments, &skin.bagAttachments, &skin.weaponAttachments}) {
        if (!list->empty()) return *list;
    }
    return skin.quiverAttachments;
}

}  // namespace

ENGINE_REGISTER(SkinCard);
ENGINE_REGISTER(SkinSash);
ENGINE_REGISTER(SkinShop);

void SkinCard::Describe(Schema<SkinCard>& schema) {
    schema.Field("skinImage", &SkinCard::skinImage)
        .Field("glow", &SkinCard::glow)
        .Field("checkBox", &SkinCard::checkBox)
        .Field("costDisplay", &SkinCard::costDisplay)
        .Field("gemCost", &SkinCard::gemCost);
}

void SkinShop::Describe(Schema<SkinShop>& schema) {
    schema.Field("selectedUnitToSkin", &SkinShop::selectedUnitToSkin)
        .Field("selectedImage", &SkinShop::selectedImage)
        .Field("selectedUnitTitle", &SkinShop::selectedUnitTitle)
        .Field("selectedSkinPanel", &SkinShop::selectedSkinPanel)
        .Field("mainStatue", &SkinShop::mainStatue)
        .Operation("BackButton", &SkinShop::BackButton);
}

void SkinShop::Check(Problems& problems) const {
    if (!selectedUnitTitle) return;
    for (const SkinableUnit unit : units) selectedUnitTitle->CheckTerm(problems, EnumName(unit));
    selectedUnitTitle->CheckTerm(problems, EnumName(selectedUnitToSkin));
}

void SkinShop::OnEnable() {
    const auto displays = GetComponentsInChildren<UnitSkinDisplay>(Search::ALL);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const SkinableUnit unit = units[i];
        // Figures are matched to kinds by position alone, so their order in the scene must follow
        // units. With too few of them at() throws.
        UnitSkinDisplay& display = *displays.at(i);
        display.Init(WornBy(unit));
        unitsToDisplays[unit] = &display;
        const auto select = [this, unit] { SelectUnit(unit); };
        display.GetComponentInChildren<Button>()->onClick.Replace(this, select, "SkinShop.SelectUnit", EnumName(unit));
    }
    // The opening kind has to be one of units, because DisplaySkin looks up its figure with at(),
    // which throws for a kind that is not in the map.
    SelectUnit(selectedUnitToSkin);
}

void SkinShop::SelectUnit(SkinableUnit unit) {
    const UnitType type = Skin::GetTypeFromSkinnableUnit(unit);
    for (Object* picture : selectedImage->Children()) picture->SetActive(picture->name == LowerCase(EnumName(type)));
    for (const auto& [kind, display] : unitsToDisplays) display->SetSelected(kind == unit);
    selectedUnitTitle->SetTerm(EnumName(unit));
    // The cards must hold this kind's skins before SelectSkin runs, as it finds the card to light
    // by comparing their skin pointers.
    ShowCards(type);
    SelectSkin(WornBy(unit));
    // This takes off skins that were only tried on. If a miner's skin was tapped but not equipped,
    // choosing the archer puts the miner back in what it wears.
    SetDisplaysToDefaultSkins();
    mainStatue->SetupSkinSash();
}

void SkinShop::ShowCards(UnitType type) {
    SkinData::SkinList& skins = *SkinData::GetSkins(type);
    // The sort works on SkinData's own list, not on a copy, so the cheapest-first order stays
    // there afterwards. Skins of equal cost keep their order.
    std::ranges::stable_sort(skins, {}, CostOf);
    const auto cards = GetComponentsInChildren<SkinCard>(Search::ALL);
    // No cards are added here: spare cards are hidden, and skins beyond the last card are not
    // listed.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->GetObject().SetActive(i < skins.size());
        if (i < skins.size()) SetUpCard(*cards[i], type, *skins[i]);
    }
}

void SkinShop::SetUpCard(SkinCard& card, UnitType type, Skin& skin) {
    card.skin = &skin;
    card.skinImage->sprite = card.glow->sprite = GetSpriteForSkin(type, skin);
    card.costDisplay->SetActive(!SkinData::IsPurchased(&skin));
    // The tick compares with the stored skin itself, without the fallback of WornBy, so a skin
    // shown only as a fallback is selected but not ticked.
    card.checkBox->GetObject().SetActive(&SkinData::GetCurrentSkin(type) == &skin);
    card.gemCost->SetText(std::to_string(skin.cost));
    const auto select = [this, chosen = card.skin] { SelectSkin(*chosen); };
    card.GetComponent<Button>()->onClick.Replace(this, select, "SkinShop.SelectSkin", skin.name);
}

void SkinShop::SelectSkin(Skin& skin) {
    for (SkinCard* card : GetComponentsInChildren<SkinCard>()) card->glow->GetObject().SetActive(card->skin == &skin);
    selectedSkinPanel->SelectSkin(skin);
    DisplaySkin(skin);
}

void SkinShop::DisplaySkin(const Skin& skin) {
    unitsToDisplays.at(skin.unit)->Init(skin);
}

void SkinShop::SetDisplaysToDefaultSkins() {
    for (const auto& [kind, display] : unitsToDisplays) display->Init(WornBy(kind));
}

const Sprite* SkinShop::GetSpriteForSkin(UnitType unitType, const Skin& skin) {
    const std::vector<std::string>& names = IconAttachments(unitType, skin);
    // The lists run from the lowest level to the finest, so the last name is the one wanted.
    return names.empty() ? nullptr : AssetCache::GetWeaponAndArmorSprite(names.back());
}

void SkinShop::BackButton() {
    Shop::ReturnToPreviousScene();
}

}  // namespace game
