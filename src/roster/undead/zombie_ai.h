#pragma once

#include "battle/units/ai.h"

namespace game {

class Zombie;

/// The undead keep no formation and never retreat: each goes for its target, or else walks at the statue.
class ZombieAi : public Ai {
public:
    explicit ZombieAi(Zombie& driven);

    Ref<Body> rigidbody2d;

    void Update() override;
    bool NeedsToRunAway() override { return false; }
    Vec2 GetTargetAttackSpot(Unit& other, Unit& self) override;
    bool InAgroRange(Unit* other, Unit& self) override;
    bool CanAttack(Unit* other, Unit& self) override;
    float AiDistance(Unit& other, Unit& self) override;
    void SetPouncePowerFromDistance(float distance);

private:
    void PounceWhenLinedUp();
    void CloseIn();
    void WalkAtStatue();

    Ref<Zombie> zombie;
};

}  // namespace game
