#pragma once

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

class Team;

/// Shows a build button's price, its queue and the progress of the unit being built.
class HudUnitButton : public Behaviour {
public:
    static void Describe(Schema<HudUnitButton>& schema);

    UnitType unitType = UnitType::MINER;
    Ref<Image> portrait;
    Ref<Button> cancelButton;

    void SetCost(int gold);
    /// Takes the last queued unit of this kind out of the queue.
    void CancelButton();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowAffordability(const Team& team);
    void ShowQueue(const Team& team);
    void SetQueueVisible(bool isVisible);

    /// Its fill is the build dial.
    Ref<Image> buildTimer;
    Ref<Text> queueCount, cost;
    /// What stands behind the count.
    Ref<Object> queueBadge;
    /// May be absent.
    Ref<Object> videoIcon;
    Color affordableColor, tooDearColor;
    int price = 0;
    bool hasLoadedUnitTypeBuildTime = false;
    int numToShow = 0;
};

}  // namespace game
