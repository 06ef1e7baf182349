/*
 * Redraws one build button from the friendly team's state in each frame: first the price's colour,
 * then the queue's badge, dial and count. Only the price is pushed in, through SetCost, which
 * keeps the number that the team's gold is compared with. CancelButton changes the team's queue
 * alone, and a later frame shows the result.
 */
#include "match/hud/hud_unit_button.h"

#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"

namespace game {

ENGINE_REGISTER(HudUnitButton);

void HudUnitButton::Describe(Schema<HudUnitButton>& schema) {
    schema.Field("unitType", &HudUnitButton::unitType)
        .Field("portrait", &HudUnitButton::portrait)
        .Field("cancelButton", &HudUnitButton::cancelButton)
        .Field("buildTimer", &HudUnitButton::buildTimer)
        .Field("queueCount", &HudUnitButton::queueCount)
        .Field("queueBadge", &HudUnitButton::queueBadge)
        .Field("cost", &HudUnitButton::cost)
        .Field("videoIcon", &HudUnitButton::videoIcon)
        .Field("affordableColor", &HudUnitButton::affordableColor)
        .Field("tooDearColor", &HudUnitButton::tooDearColor)
        .Operation("CancelButton", &HudUnitButton::CancelButton);
}

void HudUnitButton::SetCost(int gold) {
    price = gold;
    cost->SetText(std::to_string(gold));
}

void HudUnitButton::CancelButton() {
    Game::instance->friendlyTeam->DeQueueUnit(unitType);
    Hud::PlaySound("UnitBuild-Cancel"_sound, 1);
}

void HudUnitButton::OnStart() {
    SetQueueVisible(false);
}

void HudUnitButton::OnFrame() {
    const Team& player = *Game::instance->friendlyTeam;
    ShowAffordability(player);
    // Without data for its kind the button switches itself off. Once data has been found, the
    // lookup is skipped.
    if (!hasLoadedUnitTypeBuildTime && !Unit::GetUnitData(unitType)) return SetEnabled(false);
    hasLoadedUnitTypeBuildTime = true;
    ShowQueue(player);
}

void HudUnitButton::ShowAffordability(const Team& team) {
    const bool isShort = team.gold < price;
    cost->color = isShort ? tooDearColor : affordableColor;
    if (videoIcon) videoIcon->SetActive(isShort && unitType != UnitType::RAZEREVA && unitType != UnitType::GIANT);
}

void HudUnitButton::ShowQueue(const Team& team) {
    const int queued = team.numberOfUnitsInBuildQueues.at(unitType);
    SetQueueVisible(queued > 0);
    if (queued <= 0) return;
    // Rewritten only when the count changes. While the queue is empty both numToShow and the
    // hidden label keep their last value, so they still agree when it fills again.
    if (std::exchange(numToShow, queued) != queued) queueCount->SetText(std::to_string(queued));
    const Team::UnitBuildQueue& head = team.buildQueue.front();
    // The dial runs only while this kind is at the head: 2 left of 8 gives 0.25. A kind waiting
    // behind another shows a full dial, as does a buildTime of 0, which must not be divided by.
    buildTimer->fillAmount = head.type == unitType && head.buildTime > 0 ? head.timeRemaining / head.buildTime : 1;
}

void HudUnitButton::SetQueueVisible(bool isVisible) {
    queueBadge->SetActive(isVisible);
    buildTimer->GetObject().SetActive(isVisible);
    cancelButton->GetObject().SetActive(isVisible);
}

}  // namespace game
