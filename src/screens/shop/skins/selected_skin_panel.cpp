/*
 * Shows one skin in detail and carries out its purchase or equipping. SelectSkin stores the skin
 * and its kind, then fills the title, description, controls, price and item figure from them; Buy
 * and Equip act on that stored pair, so a skin must have been selected before either runs. Equip
 * ends in the shop's SelectUnit, which selects the kind's worn skin and so comes back to
 * SelectSkin, and that is how the controls get refreshed.
 */
#include "screens/shop/skins/selected_skin_panel.h"

#include <set>
#include <sstream>

#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/translations.h"
#include "engine/ui/control.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/shop.h"
#include "screens/shop/skins/skin_shop.h"

namespace game {

using Skin = Brindak::Skin;

ENGINE_REGISTER(SkinDescriptionBox);
ENGINE_REGISTER(SelectedSkinPanel);

void SkinDescriptionBox::Describe(Schema<SkinDescriptionBox>& schema) {
    schema.Field("description", &SkinDescriptionBox::description);
}

// Arranging the lines on every frame means that a box whose text or visibility has changed is
// placed anew without having to announce it.
void SkinDescriptionBox::OnFrame() {
    if (auto* lines = GetObject().Parent()->GetComponent<LayoutGroup>()) lines->Arrange();
}

void SelectedSkinPanel::Describe(Schema<SelectedSkinPanel>& schema) {
    using Self = SelectedSkinPanel;
    schema.Field("title", &Self::title)
        .Field("cost", &Self::cost)
        .Field("descriptionTransform", &Self::descriptionTransform)
        .Field("displayItemSkeleton", &Self::displayItemSkeleton)
        .Field("equipButton", &Self::equipButton)
        .Field("buyButton", &Self::buyButton)
        .Field("costDisplay", &Self::costDisplay)
        .Field("equippedMark", &Self::equippedMark)
        .Field("noEquipDuringActiveGame", &Self::noEquipDuringActiveGame)
        .Field("skinShop", &Self::skinShop)
        .Operation("Buy", &Self::Buy)
        .Operation("Equip", &Self::Equip);
}

void SelectedSkinPanel::Check(Problems& problems) const {
    if (!title || !descriptionTransform) return;
    const std::vector<SkinDescriptionBox*> boxes =
        descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(Search::ALL);
    for (const Object* asset : Templates::InFolder("Skins")) {
        const auto* skin = asset->GetComponent<Skin>();
        if (!skin) continue;
        title->CheckTerm(problems, skin->title);
        for (const std::string_view code : Translations::LanguageCodes()) {
            std::istringstream lines(Translations::GetIn(code, skin->description));
            std::size_t count = 0;
            // The count runs on past the last box, so that the surplus can be reported below. With
            // 3 boxes and a text of 4 lines, three lines are measured and count ends at 4.
            for (std::string line; std::getline(lines, line); ++count) {
                if (count >= boxes.size() || !boxes[count]->description) continue;
                boxes[count]->description->CheckTexts(
                    problems, fmt::format("line {} of \"{}\"", count + 1, skin->description),
                    [&line, code](std::string_view shownIn) { return shownIn == code ? line : std::string(); });
            }
            if (count > boxes.size()) {
                problems.Add(Problem{.kind = ProblemKind::NOT_FITTING,
                                     .detail = fmt::format("the {} text of \"{}\" has {} lines, and ",
                                                           Translations::LanguageName(code), skin->description, count)}
                                 .Name(descriptionTransform->Path())
                                 .Say(fmt::format(" has room for {}", boxes.size())));
            }
        }
    }
}

void SelectedSkinPanel::SelectSkin(Skin& skin) {
    selectedSkin = &skin;
    selectedUnit = skin.unit;
    title->SetTerm(skin.title);
    ShowDescription(Translations::GetOrTerm(skin.description));
    ShowControls(skin);
    cost->SetText(std::to_string(skin.cost));
    ShowItems(skin);
}

void SelectedSkinPanel::ShowDescription(const std::string& description) {
    std::istringstream lines(description);
    for (SkinDescriptionBox* box : descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(Search::ALL)) {
        std::string line;
        // Reading the line also decides whether its box shows, so this must come before SetText.
        // For two lines and three boxes, the third read fails, its box is hidden and its text is
        // emptied. Lines beyond the last box are not shown.
        box->GetObject().SetActive(static_cast<bool>(std::getline(lines, line)));
        box->description->SetText(line);
    }
}

// A skin not yet owned shows the price and the buy button. An owned one shows exactly one of three
// things: the notice over a battle, otherwise the mark if it is worn or the equip button if it is
// not. Worn is decided by address, so the skin must be SkinData's own object and not a copy.
void SelectedSkinPanel::ShowControls(const Skin& skin) {
    const bool isOwned = SkinData::IsPurchased(&skin);
    const bool isWorn = &SkinData::GetCurrentSkin(Skin::GetTypeFromSkinnableUnit(skin.unit)) == &skin;
    const bool canChange = isOwned && !Shop::IsOverBattle();
    buyButton->GetObject().SetActive(!isOwned);
    costDisplay->SetActive(!isOwned);
    equipButton->GetObject().SetActive(canChange && !isWorn);
    equippedMark->SetActive(canChange && isWorn);
    noEquipDuringActiveGame->SetActive(isOwned && !canChange);
}

// The figure carries the items of all skins at once, so the choice is made by colour: a slot stays
// visible only if its attachment is named in one of this skin's mappings. Empty slots turn clear
// too.
void SelectedSkinPanel::ShowItems(const Skin& skin) {
    std::set<std::string> own;
    for (const Skin::SlotMapping& mapping : skin.GetAllSlotMappings()) {
        own.insert(mapping.attachments.begin(), mapping.attachments.end());
    }
    for (Slot& slot : displayItemSkeleton->GetSkeleton().Slots()) {
        slot.color = slot.attachment && own.contains(slot.attachment->name) ? WHITE : CLEAR;
    }
}

void SelectedSkinPanel::Buy() {
    // A purchase that fails leaves the panel as it was; one that succeeds equips the skin at once.
    if (SkinData::Purchase(*selectedSkin, false)) Equip();
}

void SelectedSkinPanel::Equip() {
    SkinData::SetSkin(Skin::GetTypeFromSkinnableUnit(selectedUnit), selectedSkin->name, true);
    skinShop->SelectUnit(selectedUnit);
}

}  // namespace game
