/*
 * Steers one unit: each update refreshes the target, then takes the first course that applies:
 * strike, charge, follow a leader, stand at the waypoint or walk to it. The team's forming
 * supplies the waypoint, row, column and leaders, while the target is chosen here, one random
 * candidate at a time. NeedsToRunAway overrules both striking and charging, and it remembers its
 * last answer between calls. Offsets along x are multiplied by the team's direction where forward
 * and backward matter, so one set of rules serves both sides.
 */
#include "battle/units/ai.h"

#include "battle/personality.h"
#include "battle/team/team.h"
#include "battle/units/barricade.h"
#include "battle/units/statue.h"
#include "engine/physics/body.h"
#include "match/game.h"

namespace game {
namespace {

constexpr float LARGEST_SAFETY_OFFSET = 3, ARRIVED = 0.1f;

// Targets.
constexpr float ROW_WEIGHT = 10, STATUE_WEIGHT = 15, MINER_WEIGHT = 3;
/// How many times nearer a candidate must be to replace a target that is already close.
constexpr float LOYALTY = 1.2f;

// Striking, as shares of the reach and distances in y.
constexpr float STRIKING_SPOT = 0.7f, STRIKING_REACH = 0.8f, STRIKING_REACH_AT_FLEEING = 0.25f, PRO_TOLERANCE = 0.15f;
constexpr float SAME_ROW = 0.2f, PRO_SAME_ROW = 0.1f;
constexpr float FLEEING_SPEED = 1, LEAD_SECONDS = 0.8f;
constexpr float CLEAR_OF_WALL = 0.1f;

// Following.
constexpr float LEADER_LEAD_SECONDS = 0.5f, FAR_FROM_PLACE = 4, NEAR_PLACE = 0.7f, LONGEST_HOLD = 5;
constexpr float DISTANCE_TO_ADJUST_Y = 7, EASE_IN_DISTANCE = 0.5f, LONGEST_PRO_ROW_SECONDS = 7;

// Falling back and blocking.
constexpr float DEFEND_LEASH = 21, GOLD_RUSH_LEASH_MARGIN = 7, LEASH_HYSTERESIS = 4;
constexpr float THREAT_RANGE = 13, PROJECTILE_THREAT_SECONDS = 5;

int SideOf(float offset) {
    return static_cast<int>(Sign(offset));
}

/// The horizontal velocity of `other` when it moves away from `self`, else 0.
float FleeingVelocity(const Unit& other, const Unit& self) {
    const float velocity = other.rigidbody2d ? other.rigidbody2d->Velocity().x : 0;
    // An enemy 5 ahead moving at 3 yields 3; moving at -3 it is approaching and yields 0.
    return Sign(velocity) == Sign(other.X() - self.X()) ? velocity : 0;
}

// A unit under the player's control or still on its way to the formation would drag its followers
// out of place.
bool CanLead(const Unit* leader) {
    return leader && !leader->IsSteeredByPlayer() && leader->ai->IsInTheFormation();
}

Vec2 DriveAlong(const Unit& unit, Vec2 offset, bool adjustYEarly) {
    // Full speed is kept until half a unit away, then it falls with the distance: at 0.2 the drive
    // is a fifth of runPower, which avoids overshooting.
    const float horizontal = std::abs(offset.x) > EASE_IN_DISTANCE ? Sign(offset.x) : offset.x;
    const float vertical = adjustYEarly || std::abs(offset.x) < DISTANCE_TO_ADJUST_Y ? offset.y : 0;
    return Vec2(horizontal, vertical) * unit.runPower;
}

}  // namespace

// The random offset widens the range at which IsUnderThreat reacts, so units differ in when they
// start to block.
Ai::Ai(Unit& driven) : unit(&driven), safetyOffset(LARGEST_SAFETY_OFFSET * Random().Value()) {}

void Ai::Update() {
    Unit& self = *unit;
    if (self.IsFrozen()) return;
    UpdateTarget();
    if (CanAttack(target, self)) {
        self.Attack();
        self.ReleaseAttack();
    } else if (MayCharge()) {
        Charge();
    } else if (const Unit* leader = FindLeader()) {
        // A follower far from its place counts as not yet arrived, so it skips the flag and the
        // blocking below, as does a unit walking to its waypoint.
        if (!Follow(*leader)) return;
    } else if (AtWaypoint(self, waypoint)) {
        FaceDirection(self.team->direction);
    } else {
        return WalkToWaypoint();
    }
    hasMadeItToFormationAfterSpawn = true;
    UpdateBlock();
}

bool Ai::MayCharge() {
    // This is false without a target, which makes the dereferences below valid.
    if (!InAgroRange(target, *unit)) return false;
    // Units behind the front leave their leader for a statue, and the second column does so for a
    // giant too. The others stay in line.
    return isAtFrontOfFormation || target->type == UnitType::STATUE ||
           (target->type == UnitType::GIANT && colInFormation == 1);
}

void Ai::Charge() {
    Unit& self = *unit;
    const Vec2 spot = SpotOutsideWall(*target);
    RunToTarget(self, spot, false);
    if (glm::distance(self.Position(), Vec3(spot, 0)) < CLOSE_TO_SPOT) FaceDirection(SideOf(spot.x - self.X()));
}

Vec2 Ai::SpotOutsideWall(Unit& other) {
    const Team& team = *unit->team;
    Vec2 spot = GetTargetAttackSpot(other, *unit);
    // CanAttack refuses to strike from behind the own wall, so a spot there would be useless. With
    // the wall at -30 and direction 1, a spot at -32 becomes -29.9.
    if (team.IsBehindWall(spot.x)) spot.x = team.WallX() + CLEAR_OF_WALL * team.direction;
    return spot;
}

// The unit one column ahead is preferred, then the last one in place of the group in front. With
// neither, or in a garrison, the unit goes by its waypoint.
Unit* Ai::FindLeader() const {
    if (unit->team->stance == Team::Stance::GARRISON) return nullptr;
    if (CanLead(unitToFollowInFormation) && !unitToFollowInFormation->IsBeingReaped()) return unitToFollowInFormation;
    return CanLead(unitToStayBehind) ? unitToStayBehind.Get() : nullptr;
}

Vec2 Ai::FollowPoint(const Unit& leader) const {
    const Team& team = *unit->team;
    const float y = Team::GetYPositionFromRow(rowInFormation, unitsInColumn);
    const float behind =
        leader.X() - Formation::ROW_GAP * team.direction + leader.rigidbody2d->Velocity().x * LEADER_LEAD_SECONDS;
    // The leader's x contains the slant of its own row, so that is taken out and the slant of the
    // follower's row put in.
    return {behind - team.GetXOffsetFromY(behind, leader.Y()) + team.GetXOffsetFromY(behind, y), y};
}

// Returns false while the place is 4 or more away. At that distance the unit runs even if the
// leader is stunned; nearer, it waits out a stun. A leader that is merely being hurt holds it
// within 0.7, and for no more than 5 seconds after its last move.
bool Ai::Follow(const Unit& leader) {
    Unit& self = *unit;
    const Vec2 place = FollowPoint(leader);
    if (target && glm::distance(self.Position(), Vec3(place, 0)) < ARRIVED) {
        FaceDirection(self.type == UnitType::RIDUD ? self.team->direction : SideOf(target->X() - self.X()));
    }
    const float distance = std::abs(place.x - self.X());
    const bool isFar = distance >= FAR_FROM_PLACE;
    // A leader that is being knocked about would make the whole row jitter.
    const bool holds = leader.IsStunned() || (distance <= NEAR_PLACE && leader.IsBeingDamaged() &&
                                              Time::Now() - lastFollowUpdate <= LONGEST_HOLD);
    if (isFar || !holds) {
        RunToTarget(self, place, false);
        lastFollowUpdate = Time::Now();
    }
    return !isFar;
}

void Ai::WalkToWaypoint() {
    const Statue* goal = unit->team->enemyTeam->statue;
    // A professional persona heads for the enemy statue instead of its waypoint, provided that
    // there is a statue and no barricade stands on the field.
    if (!IsBeingUserControlledByPro() || !Game::instance->barricades.empty() || !goal) {
        return RunToTarget(*unit, waypoint, true);
    }
    // A new row is drawn after a random time of up to 7 seconds, so the persona wanders up and
    // down on its way.
    if (Time::Now() > personalityNextYControlShift) {
        personalityControlledY = Game::DepthY(Random().Value());
        personalityNextYControlShift = Time::Now() + LONGEST_PRO_ROW_SECONDS * Random().Value();
    }
    RunToTarget(*unit, {goal->X(), personalityControlledY}, true);
}

void Ai::UpdateTarget() {
    Unit& self = *unit;
    const Team& enemy = *self.team->enemyTeam;
    // A target that has died, gone into its garrison or changed sides is dropped before its
    // distance is measured.
    if (target && (target->IsDead() || target->IsGarrisoned() || target->team != &enemy)) target = nullptr;

    // Without a target the distance is the largest float, so a living candidate outside the
    // garrison wins.
    const float distance = target ? AiDistance(*target, self) : std::numeric_limits<float>::max();
    // Against a target at 12 within range, a candidate must be nearer than 10, since 1.2 * 10 is
    // 12. This prevents constant switching between similar enemies.
    const float loyalty = !target || InAgroRange(target, self) ? LOYALTY : 1;
    // One candidate in each step keeps the cost linear in the size of the armies.
    if (!enemy.units.empty()) {
        Unit& candidate = *Random().Pick(enemy.units);
        if (!candidate.IsDead() && !candidate.IsGarrisoned() && distance > loyalty * AiDistance(candidate, self)) {
            target = &candidate;
        }
    }
    // This runs after the ordinary choice so that a barricade in front of the chosen enemy takes
    // precedence.
    if (self.team->stance == Team::Stance::ATTACK) TargetBarricadeInTheWay();
}

void Ai::TargetBarricadeInTheWay() {
    for (Barricade* barricade : Game::instance->barricades) {
        const float toBarricade = barricade->X() - unit->X();
        const float toTarget = target ? target->X() - unit->X() : 0;
        // Each barricade taken becomes the new target to beat, so the loop ends with the nearest
        // one on that side.
        if (!target || (std::abs(toBarricade) < std::abs(toTarget) && Sign(toBarricade) == Sign(toTarget))) {
            target = barricade;
        }
    }
}

float Ai::AiDistance(Unit& other, Unit&) {
    return WeightedDistance(other, WeightOf(other), formationY);
}

float Ai::WeightOf(const Unit& other) {
    // The weight stretches the distance along x: in the same row, a statue 4 away counts as 60 and
    // a miner 5 away as 15, so a soldier nearer than that is preferred.
    if (other.type == UnitType::STATUE) return STATUE_WEIGHT;
    return other.IsMilitaryUnit() ? 1 : MINER_WEIGHT;
}

float Ai::WeightedDistance(const Unit& other, float weight, float rowY) const {
    const Vec3 there = other.Position();
    // Being one unit off in y counts as much as ten in x. The row is the unit's place in the
    // formation, not where it stands now, so it favours enemies in front of its own place.
    return glm::length(Vec2(weight * (there.x - unit->X()), ROW_WEIGHT * (there.y - rowY)));
}

bool Ai::InAgroRange(Unit* other, Unit& self) {
    // The difference is signed, so an enemy that has got behind the unit is in range however far
    // back it is.
    return other && !NeedsToRunAway() && (other->X() - self.X()) * self.team->direction < AGRO_RANGE;
}

bool Ai::CanAttack(Unit* other, Unit& self) {
    if (!other || NeedsToRunAway() || self.team->IsBehindWall(self.X())) return false;
    const float reach =
        colInFormation == 1 ? self.attackRangeSecondLine : self.attackRange * self.attackRangeMultiplier;
    if (IsBeingUserControlledByPro()) {
        // A professional strikes close to the ideal spot instead of anywhere within reach: with a
        // reach of 2, no more than 0.3 off in x.
        const Vec2 miss = GetTargetAttackSpot(*other, self) - Vec2(self.Position());
        return std::abs(miss.x) < PRO_TOLERANCE * reach && std::abs(miss.y) < PRO_SAME_ROW;
    }
    return IsInSameRow(*other) && IsWithinReach(*other, reach);
}

bool Ai::IsInSameRow(const Unit& other) const {
    // A barricade counts as being in every row, so units need not line up with it.
    return other.type == UnitType::BARRICADE || std::abs(other.Y() - unit->Y()) < SAME_ROW;
}

bool Ai::IsWithinReach(const Unit& other, float reach) const {
    // The distance to a barricade is measured to a point KEEP_OUT before it on the attacker's
    // side, not to its centre.
    const float x = other.X() - (other.type == UnitType::BARRICADE ? Barricade::KEEP_OUT * unit->team->direction : 0);
    const bool isFleeing = std::abs(FleeingVelocity(other, *unit)) > FLEEING_SPEED;
    // With a reach of 2, a standing enemy is struck from under 1.6 but one that flees faster than
    // 1 from under 0.5, as it would outrun a blow from further away.
    return std::abs(x - unit->X()) < reach * (isFleeing ? STRIKING_REACH_AT_FLEEING : STRIKING_REACH);
}

Vec2 Ai::GetTargetAttackSpot(Unit& other, Unit& self) {
    const float x = other.X() + LEAD_SECONDS * FleeingVelocity(other, self);
    const float y = other.type == UnitType::BARRICADE ? self.Y() : other.Y();
    // The spot is on the unit's own side of the enemy: from x 0, with a range of 2 and a
    // multiplier of 1, an enemy at 10 gives 10 - 1.4 = 8.6. The share of 0.7 lies inside the 0.8
    // of IsWithinReach, so a unit can strike a standing enemy before it gets there.
    return {x + self.attackRangeMultiplier * Sign(self.X() - x) * self.attackRange * STRIKING_SPOT, y};
}

void Ai::RunStraightTo(Unit& self, Vec2 point, bool adjustYEarly, bool shouldFaceDirection) {
    const Vec2 drive = DriveAlong(self, point - Vec2(self.Position()), adjustYEarly);
    self.Run(drive.x, drive.y, shouldFaceDirection);
}

void Ai::RunToTarget(Unit& self, Vec2 point, bool adjustYEarly) {
    const Vec2 offset = point - Vec2(self.Position());
    const Vec2 drive = DriveAlong(self, offset, adjustYEarly);
    const bool facesAway = self.directionFacing != Sign(offset.x);
    // A unit that turned a short while ago may not turn again yet. Until then it moves in y alone
    // and keeps its facing, except behind its own wall, where it may turn at once.
    if (facesAway && Time::Now() - lastDirectionChangeTime <= DIRECTION_CHANGE_FREQUENCY &&
        !self.team->IsBehindWall(self.X())) {
        return self.Run(0, drive.y, false);
    }
    self.Run(drive.x, drive.y, true);
    if (self.directionFacing != Sign(offset.x)) lastDirectionChangeTime = Time::Now();
}

bool Ai::NeedsToRunAway() {
    const Unit& self = *unit;
    const Team& team = *self.team;
    if (self.IsSteeredByPlayer()) return false;
    if (team.stance == Team::Stance::GARRISON && self.formationGroup != Formation::Group::GIANTS) return true;
    // Attacking, or being steered by its own side, also clears the memory, so a later defence
    // starts with the full leash.
    if (team.stance != Team::Stance::DEFEND || self.IsSteeredByItsSide()) return neededToRunAway = false;

    float leash = DEFEND_LEASH;
    if (Level::instance->goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH) {
        // The leash must reach past the forward line of a gold rush: with the castle at -50 and
        // the line at -10 it is 40 + 7 = 47.
        leash = std::abs(team.CastleX() - team.GetDefendPositionX()) + GOLD_RUSH_LEASH_MARGIN;
    }
    // A unit that passes 21 from the castle retreats until it is within 17. With a single limit it
    // would turn back and forth at the edge.
    if (neededToRunAway) leash -= LEASH_HYSTERESIS;
    return neededToRunAway = (self.X() - team.CastleX()) * team.direction > leash;
}

void Ai::UpdateBlock() {
    // NeedsToRunAway comes last because it updates its memory, and it is asked here just for a
    // standing unit under threat.
    if (!unit->IsRunning() && IsUnderThreat() && !NeedsToRunAway()) unit->Block();
}

bool Ai::IsUnderThreat() const {
    const Team& team = *unit->team;
    const Team& enemy = *team.enemyTeam;
    // In defence, a recent enemy launch is a threat at any distance, as projectiles outrange the
    // check below.
    if (team.stance == Team::Stance::DEFEND &&
        Time::Now() - enemy.lastProjectileLaunchTime < PROJECTILE_THREAT_SECONDS) {
        return true;
    }
    return enemy.mostForwardUnit && std::abs(enemy.mostForwardUnit->X() - unit->X()) < THREAT_RANGE + safetyOffset;
}

void Ai::SetWaypoint(Vec2 point) {
    waypoint = point;
    reachedWaypoint = false;
}

bool Ai::AtWaypoint(const Unit& self, Vec2 point) {
    return glm::distance(Vec2(self.Position()), point) < ARRIVED;
}

void Ai::FaceDirection(int direction) {
    // The delay is shared with RunToTarget, so a turn made while running also holds back a turn on
    // the spot, and the other way round.
    if (Time::Now() - lastDirectionChangeTime <= DIRECTION_CHANGE_FREQUENCY) return;
    unit->FaceDirection(direction);
    lastDirectionChangeTime = Time::Now();
}

bool Ai::IsBeingUserControlledByPro() const {
    if (!unit->IsSteeredByItsSide()) return false;
    // The persona's skill matters just in tournaments and for the unit that its side steers; other
    // units follow the ordinary rules.
    const Level& level = *Level::instance;
    return level.GetGameType() == Level::GAME_TYPE::TOURNAMENT && level.personality &&
           level.personality->userControlSkill == Personality::UserControlSkill::PRO;
}

}  // namespace game
