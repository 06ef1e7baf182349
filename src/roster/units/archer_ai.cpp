/*
 * Steers an archer through one update at a time. The bow is handled first, by aiming at the
 * current target or lowering; then the target is chosen again, and the archer either shoots or
 * backs away, takes up its position, or goes back to its waypoint. Field and castle archers take
 * the same path and differ in range, in where they stand and in whether they can be called back. A
 * draw begun while aiming is released only in a later step, once power, aim, distance and row all
 * agree.
 */
#include "roster/units/archer_ai.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "roster/units/archer.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr float GRAVITY = Physics::GRAVITY;
/// The speed of an arrow at full draw.
constexpr float LAUNCH_SPEED = 15;
// Both the test for backing away and the spot backed away to use this share, so a rearming archer
// stops where the test ends: at 13.5 for a range of 15.
constexpr float KITING_RANGE_SHARE = 0.9f;

float GapX(const Unit& one, const Unit& other) {
    return std::abs(one.X() - other.X());
}

// A barricade can be hit from any row. Other targets must be within 0.1 of the archer's row, or
// 0.6 while they change rows faster than 1.
bool IsInLineOfFire(const Unit& target, const Unit& archer) {
    if (target.type == UnitType::BARRICADE) return true;
    const bool isCrossing = target.rigidbody2d && std::abs(target.rigidbody2d->Velocity().y) > 1;
    return std::abs(target.Y() - archer.Y()) < (isCrossing ? 0.6f : 0.1f);
}

}  // namespace

ArcherAi::ArcherAi(Archer& driven) : Ai(driven), archer(&driven) {}

// The discriminant is negative when no launch angle reaches that far. Adding its root, not
// subtracting it, picks the flatter of the two arcs; at the limit of reach the root is 0 and the
// angle measures 45 degrees. A distance of 0 gives 0 but still counts as a hit.
float ArcherAi::AimAngle(float distance, float launchSpeed, bool& isAbleToHitTarget) {
    const float speedSquared = launchSpeed * launchSpeed;
    const float discriminant = speedSquared * speedSquared - GRAVITY * GRAVITY * distance * distance;
    isAbleToHitTarget = discriminant >= 0;
    if (distance == 0 || !isAbleToHitTarget) return 0;
    return std::atan2(GRAVITY * distance, speedSquared + std::sqrt(discriminant)) * RADIANS_TO_DEGREES;
}

float ArcherAi::GetRange() const {
    return archer->isCastleArcher ? archer->castleArcherRange : archer->range;
}

float ArcherAi::WallPositionX() const {
    return unit->team->WallX() - unit->team->direction;
}

// Gates aiming, approaching and shooting, so that an archer called back ends up in
// ReturnToWaypoint.
bool ArcherAi::IsWithdrawing() {
    return !archer->isCastleArcher && (unit->team->stance == Team::Stance::GARRISON || NeedsToRunAway());
}

bool ArcherAi::ShouldAim(Unit* other, Unit& self) {
    constexpr float SHORTEST_AIM = 2, EARLY_AIM_RANGE = 2;
    if (!other) return false;
    // Once begun, aiming lasts 2 seconds even if the target leaves the range, which keeps the bow
    // from flickering up and down at its edge.
    if (isAiming && Time::Now() - lastNotAimingTime < SHORTEST_AIM) return true;
    return !IsWithdrawing() && GapX(*other, self) < GetRange() + EARLY_AIM_RANGE;
}

bool ArcherAi::InAgroRange(Unit* other, Unit& self) {
    return other && !IsWithdrawing() && GapX(*other, self) < GetRange();
}

bool ArcherAi::CanAttack(Unit* other, Unit& self) {
    constexpr float WALL_SPOT_WINDOW = 0.2f, POINT_BLANK = 0.8f;
    if (!other || IsWithdrawing()) return false;
    const bool isInPlace = archer->isCastleArcher ? archer->isCastleArcherActivated &&
                                                        std::abs(self.X() - WallPositionX()) < WALL_SPOT_WINDOW
                                                  : !self.team->IsBehindWall(self.X());
    const float gap = GapX(*other, self);
    return isInPlace && gap >= POINT_BLANK && gap < GetRange() && IsInLineOfFire(*other, self);
}

// Within 3 of its own wall there is no room to back away. Otherwise it retreats from an enemy
// nearer than 4, or from a farther one while the bow is still finishing its last shot.
bool ArcherAi::ShouldKite() const {
    constexpr float ROOM_TO_RETREAT = 3, TOO_CLOSE = 4;
    if (!IsBeingUserControlledByPro() || !target) return false;
    if (std::abs(unit->X() - unit->team->WallX()) < ROOM_TO_RETREAT) return false;
    const float gap = GapX(*target, *unit);
    const bool isRearming = archer->hasReleased && archer->IsAttacking();
    return gap < TOO_CLOSE || (isRearming && gap < KITING_RANGE_SHARE * archer->range);
}

Vec2 ArcherAi::GetTargetAttackSpot(Unit& other, Unit& self) {
    constexpr float STAND_OFF = 3, CROWDED = 0.9f;
    const float y = other.type == UnitType::BARRICADE ? self.Y() : other.Y();
    if (archer->isCastleArcher) return {WallPositionX(), y};

    const float side = Sign(self.X() - other.X());
    if (ShouldKite()) return {other.X() + side * KITING_RANGE_SHARE * GetRange(), y};
    const float gap = GapX(other, self);
    // In range and not crowded, it keeps its x and only changes rows; otherwise it heads for a
    // point 3 from the enemy, on its own side of it.
    const bool holdsItsGround = gap < GetRange() && gap > CROWDED && !self.team->IsBehindWall(self.X());
    return {holdsItsGround ? self.X() : other.X() + side * STAND_OFF, y};
}

void ArcherAi::RunToTarget(Unit& self, Vec2 point, bool adjustYEarly) {
    RunStraightTo(self, point, adjustYEarly);
}

void ArcherAi::RunToTargetCastleArcher(Unit& self, Vec2 point, bool adjustYEarly) {
    RunStraightTo(self, point, adjustYEarly, false);
}

float ArcherAi::AiDistance(Unit& other, Unit&) {
    return WeightedDistance(other, 1, Team::GetYPositionFromRow(rowInFormation, unitsInColumn));
}

void ArcherAi::Update() {
    bool isDrawing = false;
    if (ShouldAim(target, *unit)) {
        isDrawing = Aim();
    } else {
        StopAiming();
    }
    // The target may change or vanish here, so the branches below test it afresh.
    UpdateTarget();

    if (CanAttack(target, *unit)) {
        ShootOrKite(isDrawing);
    } else if (InAgroRange(target, *unit) && (!archer->isCastleArcher || archer->isCastleArcherActivated)) {
        TakeUpPosition();
    } else {
        ReturnToWaypoint();
    }
}

bool ArcherAi::Aim() {
    isAiming = true;
    const float offset = target->X() - unit->X();
    // The flight time is taken as distance over speed, ignoring the arc: a target 10 away that
    // runs off at 3 is led by 2 and aimed at as if 12 away.
    const float lead = std::abs(offset) / LAUNCH_SPEED * VelocityX(*target);
    bool isInReach = false;
    const float angle = AimAngle(std::abs(lead + offset), LAUNCH_SPEED, isInReach);
    archer->targetAim = -Sign(offset) * archer->directionFacing * angle;
    archer->FaceDirection(static_cast<int>(Sign(offset)));

    // A row gap of up to 1 is enough to draw, wider than CanAttack allows, so the bow can be ready
    // when the archer reaches the row.
    const bool shouldDraw = isInReach && std::abs(target->Y() - unit->Y()) < 1;
    if (shouldDraw) {
        archer->DrawBowGradually(1);
    } else {
        archer->UnDrawBow();
    }
    return shouldDraw;
}

void ArcherAi::StopAiming() {
    isAiming = false;
    lastNotAimingTime = Time::Now();
    archer->targetAim = 0;
    archer->UnDrawBow();
}

void ArcherAi::ShootOrKite(bool isDrawing) {
    constexpr float FULL_DRAW = 0.99f;
    if (ShouldKite()) {
        RunToTarget(*unit, GetTargetAttackSpot(*target, *unit), false);
    } else if (isDrawing && archer->IsAttacking() && archer->drawPower > FULL_DRAW && archer->IsAimed()) {
        archer->ReleaseAttack();
    }
}

void ArcherAi::TakeUpPosition() {
    const Vec2 spot = archer->isCastleArcher ? GetTargetAttackSpot(*target, *unit) : SpotOutsideWall(*target);
    if (archer->isCastleArcher) {
        RunToTargetCastleArcher(*unit, spot, false);
        archer->FaceDirection(unit->team->direction);
    } else {
        RunToTarget(*unit, spot, false);
    }
    if (std::abs(spot.x - unit->X()) < 0.2f) FaceTarget();
}

void ArcherAi::ReturnToWaypoint() {
    if (!AtWaypoint(*unit, waypoint)) return RunToTarget(*unit, waypoint, true);
    if (target) FaceTarget();
    // Reached only at the waypoint, since the run above returns early.
    hasMadeItToFormationAfterSpawn = true;
}

void ArcherAi::FaceTarget() {
    archer->FaceDirection(target->X() > unit->X() ? 1 : -1);
}

}  // namespace game
