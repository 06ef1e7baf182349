#pragma once

#include "battle/units/structure.h"

namespace game {

/// A side's statue: it pays a small income, and its fall loses the battle. The upgrades apply to both sides.
class Statue : public Structure {
public:
    static void Describe(Schema<Statue>& schema);
    void Check(Problems& problems) const override;

    float passiveIncomePerSecond = 1, passiveIncomeUpgradePerLevel = 1;
    int passiveIncomeAwardPeriod = 5;
    float lastPassiveIncomeTime = 0;
    bool isPassiveIncomeEnabled = true;
    float statueHealthUpgradePercentagePerLevel = 1;
    /// Its object is inactive until the turret power shows it.
    Ref<Animator> towerPowerAnimator;
    /// Goes when the statue falls, so that it does not topple too.
    Ref<Object> shadow;

    void SetHealth(int newHealth);
    void Init(Team* newTeam) override;
    void CreateHealthBar() override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;

protected:
    void OnStep() override;
    void OnFrame() override;
    /// Gives the side gold, and shows the player so with an effect `raise` above the usual place.
    void Pay(int amount, std::string_view effect, float raise);
};

/// The effect that topples a fallen statue, which is hung under `statueParent`.
class StatueDeath : public Behaviour {
public:
    static void Describe(Schema<StatueDeath>& schema);

    Ref<Object> statueParent;
};

}  // namespace game
