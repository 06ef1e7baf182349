#pragma once

#include "common/prelude.h"
#include "engine/ui/control.h"

namespace game {

/// A box's button. It is locked while selected, which is just when its bar must be easy to read.
class UpgradeBoxButton : public Button {
public:
    static void Describe(Schema<UpgradeBoxButton>& schema);

    bool DimsWhenLocked() const override { return false; }
};

/// The look of one upgrade in the armory.
class UpgradeBox : public Component {
public:
    static void Describe(Schema<UpgradeBox>& schema);
    void Check(Problems& problems) const override;

    /// Fills every active image tagged "UpgradeFill" on and below an object.
    static void Fill(const Object& box, float amount);
    /// Notes a box that has no such image, whose bar would never fill.
    static void CheckFill(Problems& problems, const Object& box);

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
    void Check(Problems& problems) const override;

    /// Shows whether the run has its barricade.
    void Refresh();
    /// The armory does the buying.
    void Upgrade() {}

protected:
    void OnStart() override;
};

}  // namespace game
