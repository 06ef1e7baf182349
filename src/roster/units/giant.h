#pragma once

#include "battle/units/unit.h"

namespace game {

/// Smashes several enemies at once, throwing and stunning them, and cannot be stunned itself.
class Giant : public Unit {
public:
    static void Describe(Schema<Giant>& schema);

    /// What each level of its upgrade adds to its size and to its health.
    float scaleIncreasePerLevel = 0.1f;
    int numberOfUnitsHitAtOnce = 3;
    /// Counts the hits that it takes, in threes.
    int hitNumber = 0;

    void Init(Team* newTeam) override;
    /// The bar shows for as long as it is hurt.
    void UpdateHealthBar() override;
    /// Always none, since it strikes no single unit.
    Unit* HitWithDamage(float damage) override;
    void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
                DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL) override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;
    void Stun(float, bool) override {}
    /// Gives the skeleton the upgraded size.
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;

private:
    float UpgradeFactor() const;
    void Resize(float factor);
    void FindTargetsToHit(float damage);
    void HitTarget(Unit& target, float damage);

    std::vector<Ref<Unit>> targetsToHit;
    float originalMaxHealth = 1;
    /// How many times the template's size `originalScale` now is.
    float growth = 1;
};

/// The last level's boss, whose body stays on the field for the finale.
class GiantBoss : public Giant {
public:
    static void Describe(Schema<GiantBoss>& schema);

    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;

protected:
    void OnFrame() override;
};

}  // namespace game
