#pragma once

#include "common/prelude.h"

namespace game {

class EndlessDeadsBarricadeUpgrade;
class MainStatue;
class Unit;

/// Where upgrade points are spent, in all three modes, before previews that wear what has been bought.
class ArmoryMenu : public Behaviour {
public:
    struct UpgradeButton {
        static void Describe(Schema<UpgradeButton>& schema);

        /// Its object carries an `UpgradeBox`.
        Ref<Button> button;
        std::string upgrade;
        /// The box shows only above this level.
        int minLevel = 0;
    };

    /// Holds for one visit.
    static inline bool justCameFromMap = false;

    static void Describe(Schema<ArmoryMenu>& schema);
    /// Lays out every upgrade's title and description.
    void Check(Problems& problems) const override;
    static bool JustCameFromMap() { return justCameFromMap; }

    void SelectUpgrade(const std::string& upgrade);
    /// Buys the next level of the selected upgrade.
    void Upgrade();
    /// Offers a point for a video.
    void ClickUpgradePoints();
    /// Leaves, unless there are points left to point out.
    void ReadyButton();
    /// Leaves for whatever comes next in this mode.
    void MapButton();
    void ShopButton();
    void SkinButton();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void CheckButtons(Problems& problems) const;
    void MakePreviewUnits();
    /// Dresses the previews.
    void SetSlots();
    void ShowUnitsForLevel();
    void UpdateButtonStates();
    void UpdateProgressBars(std::string_view justUpgraded = {});
    void ShowRecord();

    Ref<Text> description, title, upgradePoints;
    std::string selectedItem;
    Ref<EndlessDeadsBarricadeUpgrade> endlessDeadsBarricadeUpgrade;
    Ref<Object> tournamentModeBackground, standardModeBackground, endlessModeBackground;
    Ref<SkeletonAnimation> miner, zudireduve, archer, voridada, razereva, castleArcher, giant;
    Ref<MainStatue> statue;
    /// Inactive copies that know how to dress the previews.
    Ref<Unit> minerUnit, zudireduveUnit, archerUnit, castleArcherUnit, voridadaUnit, razerevaUnit, giantUnit;
    Ref<AudioSource> audioSource;
    Ref<Object> upgradePointsButton;
    std::vector<UpgradeButton> upgradeButtons;
    Ref<Object> youHavePointsLeftToSpend;
};

}  // namespace game
