#pragma once

#include "battle/units/ai.h"

namespace game {

class Archer;

/// Aims, draws and releases, and keeps a field archer in range or a castle archer on its wall.
class ArcherAi : public Ai {
public:
    explicit ArcherAi(Archer& driven);

    bool isAiming = false;
    float lastNotAimingTime = 0;

    /// Minus the elevation, in degrees, of the flat shot that comes down `distance` away at the height it left from.
    /// Out of reach it is 0.
    static float AimAngle(float distance, float launchSpeed, bool& isAbleToHitTarget);
    bool ShouldAim(Unit* other, Unit& self);
    /// Only an archer that a top persona steers backs away from its enemy.
    bool ShouldKite() const;
    float GetRange() const;
    /// Where the castle archers stand to shoot.
    float WallPositionX() const;

    void Update() override;
    Vec2 GetTargetAttackSpot(Unit& other, Unit& self) override;
    void RunToTarget(Unit& self, Vec2 point, bool adjustYEarly) override;
    /// The same, without turning its back on the field.
    void RunToTargetCastleArcher(Unit& self, Vec2 point, bool adjustYEarly);
    bool InAgroRange(Unit* other, Unit& self) override;
    /// Whether the arrow may be released now.
    bool CanAttack(Unit* other, Unit& self) override;
    float AiDistance(Unit& other, Unit& self) override;

private:
    /// A field archer that has been called back.
    bool IsWithdrawing();
    /// True when it is drawing on the target.
    bool Aim();
    void StopAiming();
    void ShootOrKite(bool isDrawing);
    void TakeUpPosition();
    void ReturnToWaypoint();
    void FaceTarget();

    Ref<Archer> archer;
};

}  // namespace game
