/*
 * Draws a unit's health as an eased fill, coloured by side, and shows at most one status icon,
 * hidden until `UpdateStatus` finds an effect.
 */
#include "battle/units/health_bar.h"

#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_REGISTER(HealthBar);

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Field("bar", &HealthBar::bar)
        .Field("goodColor", &HealthBar::goodColor)
        .Field("badColor", &HealthBar::badColor)
        .Field("statusIndicator", &HealthBar::statusIndicator)
        .Field("poison", &HealthBar::poison)
        .Field("slow", &HealthBar::slow)
        .Field("burn", &HealthBar::burn);
}

void HealthBar::OnCreate() {
    statusIndicator->GetObject().SetActive(false);
}

void HealthBar::SetBarAmount(float r, float l) {
    // With `l` at 0.1, a fill of 1 heading for 0.5 goes to 0.95, then 0.905, so it slows as it
    // nears the target.
    bar->fillAmount = Lerp(bar->fillAmount, r, l);
}

void HealthBar::SetFriendly(bool isFriendly) {
    bar->color = isFriendly ? goodColor : badColor;
}

void HealthBar::UpdateStatus(const Unit& unit) {
    // There is room for one icon, so the order decides: slow hides burn, and burn hides poison.
    const Sprite* icon = nullptr;
    if (unit.IsSlowed()) {
        icon = slow;
    } else if (unit.IsBurnt()) {
        icon = burn;
    } else if (unit.IsPoisoned()) {
        icon = poison;
    }
    statusIndicator->sprite = icon;
    statusIndicator->GetObject().SetActive(icon != nullptr);
}

}  // namespace game
