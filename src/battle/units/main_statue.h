#pragma once

#include "battle/units/statue.h"

namespace game {

/// The player's statue: it shows its upgrades, and wears a sash that pays and heals when the army wears one family.
class MainStatue : public Statue {
public:
    struct SashSkin {
        static void Describe(Schema<SashSkin>& schema);

        /// The skin family.
        std::string name;
        Ref<Object> sprite;
    };

    static void Describe(Schema<MainStatue>& schema);
    /// The one in the skin shop is a widget, which needs nothing of a fighting statue.
    void Check(Problems& problems) const override;

    /// One for each income level, the first for level 1.
    std::vector<Ref<Object>> crowns;
    float scaleIncreasePerLevel = 0.1f;
    std::vector<SashSkin> sashSkins;
    bool isAllSameSkin = false;
    float lastSashIncomeUpdate = 0, lastSashHealTime = 0;
    int passiveSashIncomeAwardPeriod = 10, sashHealPeriod = 5;

    void Init(Team* newTeam) override;
    /// Shows the crown and sets the size for the current upgrades.
    static void SetUpgrades(MainStatue& statue);
    void SetScaleForUpgradeMenu();
    void SetupSkinSash();

protected:
    void OnStep() override;
};

}  // namespace game
