/*
 * Chooses in each update what an undead does next. After the target is refreshed, a pounce is
 * tried on its own account; then the first branch that fits wins: attack what is in reach, close
 * in on what is near enough, or walk at the enemy's statue. Zombies that throw share this path,
 * but have their own spot to stand on and their own range for noticing a target.
 */
#include "roster/undead/zombie_ai.h"

#include "battle/units/statue.h"
#include "engine/physics/body.h"
#include "roster/undead/zombie.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr float POUNCE_DISTANCE = 3, POUNCE_LEAD_SECONDS = 1.2f, POUNCE_X_WINDOW = 0.5f, POUNCE_Y_WINDOW = 0.3f;
constexpr float POUNCE_POWER_PER_UNIT = 40;
constexpr float STAND_OFF = 3, TOO_CLOSE_TO_THROW = 0.9f, RANGED_AGRO_SHARE = 0.7f;
constexpr float UNWANTED_PREY_WEIGHT = 20;

bool Ignores(const Unit& self, const Unit& other) {
    return self.type == UnitType::ZOMBIE_VOSS && other.type == UnitType::BARRICADE;
}

// Takes the other unit first and the zombie second, the reverse of Ignores. Both are plain units,
// so the compiler would not notice a swap.
bool IsUnwantedPrey(const Unit& other, const Unit& self) {
    const bool huntsTheWeak = self.prefabType == UnitType::ZOMBIE_RUNNER || self.prefabType == UnitType::ZOMBIE_VOSS;
    return huntsTheWeak && other.type != UnitType::STATUE && other.type != UnitType::ARCHER &&
           other.type != UnitType::MINER;
}

}  // namespace

ZombieAi::ZombieAi(Zombie& driven) : Ai(driven), rigidbody2d(driven.rigidbody2d), zombie(&driven) {}

void ZombieAi::Update() {
    Unit& self = *unit;
    UpdateTarget();
    if (target && !zombie->isInCrawlMode && zombie->canPounce) PounceWhenLinedUp();
    if (CanAttack(target, self)) {
        self.Attack();
        self.ReleaseAttack();
    } else if (InAgroRange(target, self)) {
        CloseIn();
    } else {
        WalkAtStatue();
    }
}

void ZombieAi::PounceWhenLinedUp() {
    // Aims at where the spot will be after 1.2 seconds at the target's present speed. For a zombie
    // at 0 facing right, the landing is at 3; a spot at 2 moving at 0.5 gives 2.6, which is within
    // the window of 0.5, and the power becomes 2.6 * 40 = 104.
    const float spot = GetTargetAttackSpot(*target, *unit).x + POUNCE_LEAD_SECONDS * VelocityX(*target);
    const float landing = unit->X() + unit->directionFacing * POUNCE_DISTANCE;
    if (std::abs(spot - landing) >= POUNCE_X_WINDOW || std::abs(unit->Y() - target->Y()) >= POUNCE_Y_WINDOW) return;
    SetPouncePowerFromDistance(std::abs(spot - unit->X()));
    zombie->PounceAttack();
}

void ZombieAi::SetPouncePowerFromDistance(float distance) {
    zombie->pouncePower = distance * POUNCE_POWER_PER_UNIT;
}

void ZombieAi::CloseIn() {
    Unit& self = *unit;
    const Vec2 spot = SpotOutsideWall(*target);
    if (zombie->isRangedZombie || glm::distance(self.Position(), Vec3(spot, 0)) < CLOSE_TO_SPOT) {
        FaceDirection(target->X() > self.X() ? 1 : -1);
    }
    RunToTarget(self, spot, false);
}

void ZombieAi::WalkAtStatue() {
    const Team& team = *unit->team;
    FaceDirection(team.direction);
    if (const Statue* statue = team.enemyTeam->statue) RunToTarget(*unit, {statue->X(), unit->Y()}, false);
}

Vec2 ZombieAi::GetTargetAttackSpot(Unit& other, Unit& self) {
    if (!zombie->isRangedZombie) return Ai::GetTargetAttackSpot(other, self);
    const float offset = self.X() - other.X();
    // A thrower keeps its X while the target is in range but not too close. Otherwise it heads for
    // a point 3 units from the target on its own side: with the target at 10 and itself at 10.5,
    // that is 13.
    const bool staysPut = std::abs(offset) < self.attackRange && std::abs(offset) > TOO_CLOSE_TO_THROW &&
                          !self.team->IsBehindWall(self.X());
    return {staysPut ? self.X() : other.X() + STAND_OFF * Sign(offset), other.Y()};
}

bool ZombieAi::InAgroRange(Unit* other, Unit& self) {
    if (!other || Ignores(self, *other)) return false;
    const float window = zombie->isRangedZombie ? RANGED_AGRO_SHARE * self.attackRange : AGRO_RANGE;
    // The distance is signed along the team's marching direction, so an enemy already passed gives
    // a negative value and counts as near however far behind it is.
    return (other->X() - self.X()) * self.team->direction < window;
}

bool ZombieAi::CanAttack(Unit* other, Unit& self) {
    if (!other || self.team->IsBehindWall(self.X()) || Ignores(self, *other)) return false;
    // A summoner need not share the target's row, but the reach still applies to it.
    return (zombie->isSummoner || IsInSameRow(*other)) &&
           IsWithinReach(*other, self.attackRange * self.attackRangeMultiplier);
}

float ZombieAi::AiDistance(Unit& other, Unit& self) {
    return WeightedDistance(other, IsUnwantedPrey(other, self) ? UNWANTED_PREY_WEIGHT : WeightOf(other), formationY);
}

}  // namespace game
