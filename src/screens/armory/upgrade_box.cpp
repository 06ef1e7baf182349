#include "screens/armory/upgrade_box.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"

namespace game {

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

void UpgradeBox::Fill(const Object& box, float amount) {
    for (Image* image : box.GetComponentsInChildren<Image>()) {
        if (image->GetObject().tag == "UpgradeFill") image->fillAmount = amount;
    }
}

void UpgradeBox::SetUpgraded(bool skipAnimation) {
    for (Object* hidden : disableOnceUpgraded) hidden->SetActive(false);
    for (Object* shown : enableOnceUpgraded) {
        shown->SetActive(true);
        Animator* animator = shown->GetComponentInChildren<Animator>();
        if (animator && !skipAnimation) animator->SetTrigger("FullyUpgraded");
    }
}

void UpgradeBox::SetSelected(bool isSelected) {
    GetComponent<Button>()->interactable = !isSelected;
    selectionFrame->SetActive(isSelected);
}

void EndlessDeadsBarricadeUpgrade::Describe(Schema<EndlessDeadsBarricadeUpgrade>& schema) {
    schema.Operation("Upgrade", &EndlessDeadsBarricadeUpgrade::Upgrade);
}

void EndlessDeadsBarricadeUpgrade::OnStart() {
    Refresh();
    GetObject().SetActive(CampaignData::IsInEndlessDeadsMode());
}

void EndlessDeadsBarricadeUpgrade::Refresh() {
    UpgradeBox::Fill(GetObject(), EndlessDeadsData::_hasBarricade() ? 1 : 0);
}

}  // namespace game
