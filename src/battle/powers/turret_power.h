#pragma once

#include "battle/powers/spell.h"

namespace game {

/// Mends the side's statue and lets it shoot at the enemy's front unit.
class TurretPower : public Spell {
public:
    static void Describe(Schema<TurretPower>& schema);

    /// Seconds between shots.
    float turretAttackSpeed = 2;
    /// For each second that a beam burns.
    float turretAttackDamage = 100;
    float attackRange = 8, healthIncrease = 1000;
    float lastShootTime = 0;

    bool AiShouldCast(const Team& side) const override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// None when the side's statue is missing.
    Animator* Turret() const;
};

}  // namespace game
