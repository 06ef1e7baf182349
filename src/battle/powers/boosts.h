/*
 * Declares three Spell subclasses that carry tunable numbers and override only the start of a cast
 * and the computer's decision to cast; timing, registration and removal stay with Spell.
 */
#pragma once

// The powers that units read while they are active.

#include "battle/powers/spell.h"

namespace game {

class MinerGoldRush : public Spell {
public:
    static void Describe(Schema<MinerGoldRush>& schema);

    // The schema accepts 0 here, while the values of the other two powers must be above it.
    float miningSpeedIncrease = 1, miningBagCapacityIncrease = 1;

    bool AiShouldCast(const Team& side) const override;

protected:
    void OnStart() override;
};

class ZudireduveRage : public Spell {
public:
    static void Describe(Schema<ZudireduveRage>& schema);

    float zudireduveDamageIncrease = 1.2f, zudireduveAttackSpeedIncrease = 1.5f;

    bool AiShouldCast(const Team& side) const override;

protected:
    void OnStart() override;
};

/// Also allows each spear fighter one throw.
class VoridadaMadness : public Spell {
public:
    static void Describe(Schema<VoridadaMadness>& schema);

    float voridadaDamageIncrease = 1.2f, voridadaAttackSpeedIncrease = 1.5f;

    bool AiShouldCast(const Team& side) const override;

protected:
    void OnStart() override;
};

}  // namespace game
