#include "roster/undead/zombie_ai.h"

#include "battle/units/barricade.h"
#include "battle/units/statue.h"
#include "engine/physics/body.h"
#include "roster/undead/zombie.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr float POUNCE_DISTANCE = 3, POUNCE_LEAD_SECONDS = 1.2f, POUNCE_X_WINDOW = 0.5f, POUNCE_Y_WINDOW = 0.3f;
constexpr float POUNCE_POWER_PER_UNIT = 40;
constexpr float STAND_OFF = 3, TOO_CLOSE_TO_THROW = 0.9f, RANGED_AGRO_SHARE = 0.7f;
constexpr float CLEAR_OF_WALL = 0.1f, CLOSE_TO_SPOT = 1;
constexpr float STRIKING_REACH = 0.8f, STRIKING_REACH_AT_FLEEING = 0.25f, FLEEING_SPEED = 1, SAME_ROW = 0.2f;
constexpr float ROW_WEIGHT = 10, STATUE_WEIGHT = 15, MINER_WEIGHT = 3, UNWANTED_PREY_WEIGHT = 20;

bool Ignores(const Unit& self, const Unit& other) {
    return self.type == UnitType::ZOMBIE_VOSS && other.type == UnitType::BARRICADE;
}

float WeightOf(const Unit& other, const Unit& self) {
    if (other.type == UnitType::STATUE) return STATUE_WEIGHT;
    const bool huntsTheWeak = self.prefabType == UnitType::ZOMBIE_RUNNER || self.prefabType == UnitType::ZOMBIE_VOSS;
    if (huntsTheWeak && other.type != UnitType::ARCHER && other.type != UnitType::MINER) return UNWANTED_PREY_WEIGHT;
    return other.IsMilitaryUnit() ? 1 : MINER_WEIGHT;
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
    const Team& team = *self.team;
    Vec2 spot = GetTargetAttackSpot(*target, self);
    if (team.IsBehindWall(spot.x)) spot.x = team.WallX() + CLEAR_OF_WALL * team.direction;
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
    const bool staysPut = std::abs(offset) < self.attackRange && std::abs(offset) > TOO_CLOSE_TO_THROW &&
                          !self.team->IsBehindWall(self.X());
    return {staysPut ? self.X() : other.X() + STAND_OFF * Sign(offset), other.Y()};
}

bool ZombieAi::InAgroRange(Unit* other, Unit& self) {
    if (!other || Ignores(self, *other)) return false;
    const float window = zombie->isRangedZombie ? RANGED_AGRO_SHARE * self.attackRange : AGRO_RANGE;
    return (other->X() - self.X()) * self.team->direction < window;
}

bool ZombieAi::CanAttack(Unit* other, Unit& self) {
    if (!other || self.team->IsBehindWall(self.X()) || Ignores(self, *other)) return false;
    const bool isBarricade = other->type == UnitType::BARRICADE;
    if (!isBarricade && !zombie->isSummoner && std::abs(other->Y() - self.Y()) >= SAME_ROW) return false;
    const float x = other->X() - (isBarricade ? Barricade::KEEP_OUT * self.team->direction : 0);
    const bool isFleeing = VelocityX(*other) * Sign(other->X() - self.X()) > FLEEING_SPEED;
    const float share = isFleeing ? STRIKING_REACH_AT_FLEEING : STRIKING_REACH;
    return std::abs(x - self.X()) < self.attackRange * self.attackRangeMultiplier * share;
}

float ZombieAi::AiDistance(Unit& other, Unit& self) {
    return glm::length(Vec2(WeightOf(other, self) * (other.X() - self.X()), ROW_WEIGHT * (other.Y() - formationY)));
}

}  // namespace game
