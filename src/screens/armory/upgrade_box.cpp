/*
 * Draws the state of an upgrade's box: how full its bar is, whether it is selected, and whether it
 * has reached its last level. The armory works out these facts and passes them in, while the
 * barricade's place reads its own from the endless run. Bars are found by tag, not by reference,
 * so Fill and CheckFill serve both kinds of box.
 */
#include "screens/armory/upgrade_box.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"

namespace game {
namespace {

constexpr const char* FILL_TAG = "UpgradeFill";
// One name serves twice, as the animator's state that Check looks for and as the trigger that
// SetUpgraded sets.
constexpr const char* FULL_STATE = "FullyUpgraded";

}  // namespace

ENGINE_REGISTER(UpgradeBoxButton);
ENGINE_REGISTER(UpgradeBox);
ENGINE_REGISTER(EndlessDeadsBarricadeUpgrade);

void UpgradeBoxButton::Describe(Schema<UpgradeBoxButton>& schema) {
    schema.Extends<Button>();
}

void UpgradeBox::Describe(Schema<UpgradeBox>& schema) {
    schema.Field("disableOnceUpgraded", &UpgradeBox::disableOnceUpgraded)
        .Field("enableOnceUpgraded", &UpgradeBox::enableOnceUpgraded)
        .Field("selectionFrame", &UpgradeBox::selectionFrame);
}

void UpgradeBox::Check(Problems& problems) const {
    CheckFill(problems, GetObject());
    for (std::size_t i = 0; i < enableOnceUpgraded.size(); ++i) {
        const Object* shown = enableOnceUpgraded[i];
        // Inactive children are searched as well, since these objects may be switched off until
        // the upgrade is full. One without an animator passes.
        const Animator* animator = shown ? shown->GetComponentInChildren<Animator>(Search::ALL) : nullptr;
        problems.Require(
            !animator || animator->HasState(FULL_STATE),
            fmt::format("enableOnceUpgraded[{}]: its animator has no state \"{}\", which the game asks for", i,
                        FULL_STATE));
    }
}

void UpgradeBox::Fill(const Object& box, float amount) {
    for (Image* image : box.GetComponentsInChildren<Image>()) {
        if (image->GetObject().tag == FILL_TAG) image->fillAmount = amount;
    }
}

void UpgradeBox::CheckFill(Problems& problems, const Object& box) {
    const auto isFill = [](const Image* image) { return image->GetObject().tag == FILL_TAG; };
    problems.Require(
        std::ranges::any_of(box.GetComponentsInChildren<Image>(), isFill),
        fmt::format("no active image on or below it is tagged \"{}\", so its bar would never fill", FILL_TAG));
}

void UpgradeBox::SetUpgraded(bool skipAnimation) {
    for (Object* hidden : disableOnceUpgraded) hidden->SetActive(false);
    for (Object* shown : enableOnceUpgraded) {
        // The object is switched on before its animator is looked up, because the plain search
        // below does not ask for inactive ones.
        shown->SetActive(true);
        Animator* animator = shown->GetComponentInChildren<Animator>();
        if (animator && !skipAnimation) animator->SetTrigger(FULL_STATE);
    }
}

void UpgradeBox::SetSelected(bool isSelected) {
    // A selected box cannot be pressed again until another is chosen.
    GetComponent<Button>()->interactable = !isSelected;
    selectionFrame->SetActive(isSelected);
}

void EndlessDeadsBarricadeUpgrade::Describe(Schema<EndlessDeadsBarricadeUpgrade>& schema) {
    schema.Operation("Upgrade", &EndlessDeadsBarricadeUpgrade::Upgrade);
}

void EndlessDeadsBarricadeUpgrade::Check(Problems& problems) const {
    UpgradeBox::CheckFill(problems, GetObject());
}

void EndlessDeadsBarricadeUpgrade::OnStart() {
    // The bar is filled while the object is still active, since Fill reaches only active images.
    Refresh();
    GetObject().SetActive(CampaignData::IsInEndlessDeadsMode());
}

void EndlessDeadsBarricadeUpgrade::Refresh() {
    // There is one barricade to own, so the bar is either full or empty.
    UpgradeBox::Fill(GetObject(), EndlessDeadsData::_hasBarricade() ? 1 : 0);
}

}  // namespace game
