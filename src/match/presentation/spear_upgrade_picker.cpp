/*
 * Activates the one spear whose index equals the upgrade level and deactivates the others; a level
 * outside the list leaves none visible.
 */
#include "match/presentation/spear_upgrade_picker.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(SpearUpgradePicker);

void SpearUpgradePicker::Describe(Schema<SpearUpgradePicker>& schema) {
    schema.Field("spears", &SpearUpgradePicker::spears);
}

void SpearUpgradePicker::SetSpear(int upgradeLevel) {
    for (int i = 0; i < std::ssize(spears); ++i) spears[i]->SetActive(i == upgradeLevel);
}

}  // namespace game
