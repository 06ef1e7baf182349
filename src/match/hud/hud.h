#pragma once

#include <array>

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

class ArcherControls;
class Controls;
class StartOfGameScroll;

/// The battle's display: readouts, build buttons, stance toggles, steering panels and every in-match screen.
class Hud : public Behaviour {
public:
    /// The kinds that can be bought, in the order of `unitBuildButtons`.
    static constexpr std::array BUILDABLE_KINDS{UnitType::MINER,    UnitType::ZUDIREDUVE, UnitType::ARCHER,
                                                UnitType::VORIDADA, UnitType::RAZEREVA,   UnitType::GIANT};

    static inline Ref<Hud> instance;

    static void Describe(Schema<Hud>& schema);

    Ref<Text> gold, population;
    Ref<Controls> zudireduveControls, minerControls, voridadaControls;
    Ref<ArcherControls> archerControls;
    Ref<Controls> razerevaControls;
    /// The panel that is shown; none while no unit is selected.
    Ref<Controls> currentControls;
    Ref<StartOfGameScroll> startOfGameScroll;
    Ref<Object> pauseMenu, unitUnlockedMenu, winScreen, defeatScreen, endlessDeadsDefeatScreen;
    std::vector<Ref<Button>> unitBuildButtons;
    Ref<Button> deselectButton;
    /// Shown while a unit is selected.
    Ref<Object> selectedUnit;
    Ref<Toggle> attackButton, defendButton, garrisonButton;
    /// Both have the trigger "NotEnough".
    Ref<Animator> goldAnimator, populationAnimator;
    /// Carries the `HudInventory`.
    Ref<Object> inventoryHud;
    Ref<Object> swipeAnimation, skipTutorialButton, tapPrompt;
    /// The persona's speech bubble.
    Ref<Object> personalityMessage;
    Ref<Object> restartButton;

    /// Writes the gold and population readouts.
    void UpdateHud();
    /// Shows the build buttons of the kinds that the level lets the player buy.
    void UpdateHudForLockedUnits();
    /// The build button of a kind; none for a kind that cannot be bought.
    Button* BuildButton(UnitType type) const;

    void BuildMiner() { Build(UnitType::MINER); }
    void BuildZudireduve() { Build(UnitType::ZUDIREDUVE); }
    void BuildArcher() { Build(UnitType::ARCHER); }
    void BuildVoridada() { Build(UnitType::VORIDADA); }
    void BuildRazereva() { Build(UnitType::RAZEREVA); }
    void BuildGiant() { Build(UnitType::GIANT); }

    /// Each takes its stance when its toggle is on.
    void Defend();
    void Attack();
    void Garrison();

    void ActivateUnitControls(UnitType type);
    void HideUnitControls();

    /// Plays a sound of the display at the camera.
    static void PlaySound(const std::string& group, int priority, float volume = 1);

    /// Also lays out what the persona says, in its bubble.
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    void Build(UnitType type);
    static void UnitBuildSound();
    void ShowOnly(Controls* panel);
};

}  // namespace game
