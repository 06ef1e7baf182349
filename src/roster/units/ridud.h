#pragma once

#include "battle/units/ai.h"

namespace game {

/// The healer, whose "attack" heals the friend that its behaviour has chosen.
class Ridud : public Unit {
public:
    static void Describe(Schema<Ridud>& schema);

    float healAmount = 40;
    /// A further animation that counts as attacking.
    std::string healingAnimation;
    /// The heal's effect is not shown during the first second after this.
    float lastHealEffectSpawn = 0;

    void Init(Team* newTeam) override;
    void Attack() override;
    void Hit() override;
    /// It dissolves, leaving no body.
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;
    bool IsAttacking(bool checkIfCloseToFinishing = false) const override;

protected:
    void OnFrame() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void ShowHealing() const;
};

/// Targets hurt friends instead of enemies, drifting towards those that are worst off.
class RidudAi : public Ai {
public:
    using Ai::Ai;

    void UpdateTarget() override;
    bool CanAttack(Unit* other, Unit& self) override;

private:
    bool NeedsHealing(const Unit& other) const;
    bool IsInReach(const Unit& other) const;
};

}  // namespace game
