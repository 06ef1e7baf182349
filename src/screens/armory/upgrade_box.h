#pragma once

#include "common/prelude.h"

namespace game {

/// The look of one upgrade in the armory.
class UpgradeBox : public Component {
public:
    static void Describe(Schema<UpgradeBox>& schema);

    /// Fills every active image tagged "UpgradeFill" on and below an object.
    static void Fill(const Object& box, float amount);

    /// Takes the look of an upgrade at its last level.
    void SetUpgraded(bool skipAnimation);
    void SetSelected(bool isSelected);

private:
    std::vector<Ref<Object>> disableOnceUpgraded, enableOnceUpgraded;
    Ref<Object> selectionFrame;
};

/// The barricade's place in the armory, which is there only between endless nights.
class EndlessDeadsBarricadeUpgrade : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadsBarricadeUpgrade>& schema);

    /// Shows whether the run has its barricade.
    void Refresh();
    /// The armory does the buying.
    void Upgrade() {}

protected:
    void OnStart() override;
};

}  // namespace game
