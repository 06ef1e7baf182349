/*
 * Runs two lists in turn: first the kinds of unit, then the skins of the kind that was tapped. A
 * kind's card hands its unit to ShowSkinSelection, which swaps the lists and sets up one card per
 * skin. Selecting a skin writes it to SkinData and calls ShowSkinSelection again, so what the
 * cards show as worn or owned is read afresh from SkinData and not kept in the cards.
 */
#include "screens/shop/skins/select_skin_menu.h"

#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/skins/skin_preview.h"

namespace game {

ENGINE_REGISTER(SelectSkinMenu);
ENGINE_REGISTER(SelectUnitToSkinCard);
ENGINE_REGISTER(SelectSkinCard);

void SelectSkinMenu::Describe(Schema<SelectSkinMenu>& schema) {
    schema.Field("selectUnit", &SelectSkinMenu::selectUnit)
        .Field("selectSkin", &SelectSkinMenu::selectSkin)
        .Operation("BackToUnitSelectMenu", &SelectSkinMenu::BackToUnitSelectMenu);
}

void SelectSkinMenu::OnStart() {
    SkinData::Load();
}

void SelectSkinMenu::BackToUnitSelectMenu() {
    selectUnit->SetActive(true);
    selectSkin->SetActive(false);
}

void SelectSkinMenu::ShowSkinSelection(Unit& unit) {
    selectUnit->SetActive(false);
    selectSkin->SetActive(true);
    const SkinData::SkinList& skins = *SkinData::GetSkins(unit.prefabType);
    // Search::ALL takes in the cards that an earlier, shorter list has hidden, so they are used
    // again before more are cloned. With 3 cards and 5 skins, two clones are added; a later kind
    // with 2 skins then hides the last three.
    auto cards = selectSkin->GetComponentsInChildren<SelectSkinCard>(Search::ALL);
    // The second list must hold at least one card to clone from: at() throws when there is none.
    const Object& first = cards.at(0)->GetObject();
    while (cards.size() < skins.size()) {
        cards.push_back(Instantiate(first, first.Parent()).GetComponent<SelectSkinCard>());
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->GetObject().SetActive(i < skins.size());
        if (i < skins.size()) cards[i]->Setup(unit, *skins[i]);
    }
}

void SelectUnitToSkinCard::Describe(Schema<SelectUnitToSkinCard>& schema) {
    using Self = SelectUnitToSkinCard;
    schema.Field("selectSkinMenu", &Self::selectSkinMenu)
        .Field("defaultSkin", &Self::defaultSkin)
        .Field("standAnimation", &Self::standAnimation)
        .Field("unit", &Self::unit);
}

// A card without a figure, or a figure without a skeleton, is passed over, as there is nothing to
// look the two names up in.
void SelectUnitToSkinCard::Check(Problems& problems) const {
    const auto* figure = GetComponentInChildren<SkeletonGraphic>();
    if (!figure || !figure->HasSkeleton()) return;
    const SkeletonData& data = figure->Data();
    problems.Require(data.HasSkin(defaultSkin),
                     fmt::format("defaultSkin: its skeleton has no skin \"{}\"", defaultSkin));
    problems.Require(data.FindAnimation(standAnimation),
                     fmt::format("standAnimation: its skeleton has no animation \"{}\"", standAnimation));
}

void SelectUnitToSkinCard::OnStart() {
    skeleton = GetComponentInChildren<SkeletonGraphic>();
    skeleton->GetSkeleton().SetSkin(defaultSkin);
    skeleton->State().SetAnimation(0, standAnimation, true);
    const auto showSkins = [this] { selectSkinMenu->ShowSkinSelection(*unit); };
    GetComponent<Button>()->onClick.Replace(this, showSkins, "SelectSkinMenu.ShowSkinSelection",
                                            EnumName(unit->prefabType));
}

// Dressing on each frame lets a skin that was equipped in the second list show up here without any
// signal between the cards.
void SelectUnitToSkinCard::OnFrame() {
    if (!unit || !skeleton) return;
    unit->SetSlotsForSkinSelect(*skeleton, SkinData::GetCurrentSkin(unit->prefabType), SkinPreview::LEVEL);
}

void SelectSkinCard::Describe(Schema<SelectSkinCard>& schema) {
    using Self = SelectSkinCard;
    schema.Field("skeleton", &Self::skeleton)
        .Field("selectButton", &Self::selectButton)
        .Field("buySkinButton", &Self::buySkinButton)
        .Field("selectSkinMenu", &Self::selectSkinMenu)
        .Field("title", &Self::title)
        .Field("description", &Self::description)
        .Field("buySkinPrice", &Self::buySkinPrice)
        .Operation("TapSkinButton", &Self::TapSkinButton)
        .Operation("SelectSkin", &Self::SelectSkin)
        .Operation("BuySkin", &Self::BuySkin);
}

void SelectSkinCard::Check(Problems& problems) const {
    if (!title || !description) return;
    for (const Object* asset : Templates::InFolder("Skins")) {
        if (const auto* shown = asset->GetComponent<Brindak::Skin>()) {
            title->CheckTerm(problems, shown->title);
            description->CheckTerm(problems, shown->description);
        }
    }
}

void SelectSkinCard::Setup(Unit& wearer, Brindak::Skin& shown) {
    unit = &wearer;
    skin = &shown;
    // The same cards serve every kind.
    skeleton->SetData(wearer.GetComponentInChildren<SkeletonAnimation>(Search::ALL)->Data());
    // The figure needs the wearer's skeleton data before this call, since Dress picks a skin and
    // an animation by the wearer's own names.
    SkinPreview::Dress(*skeleton, wearer, shown);
    title->SetTerm(shown.title);
    description->SetTerm(shown.description);
    buySkinPrice->SetText(std::to_string(shown.cost));

    // At most one of the two buttons shows: neither for the worn skin, select for an owned one,
    // buy for one not yet owned. The card's own button is off only while the skin is worn.
    const bool isWorn = SkinData::GetCurrentSkin(wearer.prefabType).name == shown.name;
    const bool isOwned = SkinData::IsPurchased(&shown);
    GetComponent<Button>()->SetEnabled(!isWorn);
    selectButton->SetActive(!isWorn && isOwned);
    buySkinButton->SetActive(!isWorn && !isOwned);
}

void SelectSkinCard::TapSkinButton() {
    SkinData::IsPurchased(skin) ? SelectSkin() : BuySkin();
}

// Showing the list again sets up every card, so the skin worn until now gets its select button
// back and this one loses it.
void SelectSkinCard::SelectSkin() {
    SkinData::SetSkin(unit->prefabType, skin->name, true);
    selectSkinMenu->ShowSkinSelection(*unit);
}

void SelectSkinCard::BuySkin() {
    SkinData::Purchase(*skin, false);
    SelectSkin();
}

}  // namespace game
