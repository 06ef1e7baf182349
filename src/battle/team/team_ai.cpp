/*
 * Commands a side by polling: it buys at most once per period while the build queue is empty, and
 * reconsiders the stance on each update in a standard level. The stance tests compare the two
 * military populations, by ratio or by difference, and use other thresholds in combat than in
 * quiet. The gaps between the thresholds for entering and leaving a stance under fire keep the
 * side from flipping back and forth. MustStayOutside guards the garrison tests, which read the
 * enemy's front unit.
 */
#include "battle/team/team_ai.h"

#include "battle/team/team.h"
#include "battle/units/statue.h"

namespace game {
namespace {

constexpr float BUYING_PERIOD = 2, GARRISON_COOLDOWN = 6, COMBAT_SECONDS = 10;
/// With less statue health than this, hiding would lose the battle.
constexpr float DESPERATE_STATUE_HEALTH = 300;
/// Distances from the wall.
constexpr float AT_THE_GATES = 16, GONE_AGAIN = 20, WITHIN_BOWSHOT = 30;

/// The balance ratios at which the commander changes its mind, under fire and otherwise.
constexpr float GARRISON_UNDER_FIRE = 0.6f, SALLY_UNDER_FIRE = 0.65f, ATTACK_UNDER_FIRE = 0.7f;
constexpr float RETREAT_UNDER_FIRE = 0.3f, EVEN_ENOUGH = 0.8f;
/// The same as differences of population.
constexpr float OUTNUMBERED = -3, MATCHED = -1;
/// An attack is called off below this share of the army that started it.
constexpr float SPENT_ARMY = 0.6f;

/// Where there is no gold at home, nothing is gained by waiting.
bool MustTakeTheField() {
    // ShouldAttack and ShouldDefend both ask this first, so on such levels an attack starts from
    // the defence at once and is not called off for weakness. A garrison remains possible.
    const auto mines = Level::instance->goldDistrubtionType;
    return mines == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH || mines == Level::GOLD_DISTRIBUTION_TYPE::NONE;
}

}  // namespace

TeamAi::TeamAi(Team& commanded) : team(&commanded) {
    // The level's own list is sorted in place, as teamVariables is a reference. Buy relies on this
    // order for its priorities.
    std::ranges::stable_sort(commanded.teamVariables.unitTypes,
                             [](UnitType a, UnitType b) { return CompareUnitTypes(a, b) < 0; });
}

int TeamAi::CompareUnitTypes(UnitType a, UnitType b) {
    return Unit::IndexIn(Unit::buyOrder, a) - Unit::IndexIn(Unit::buyOrder, b);
}

void TeamAi::Update() {
    if (Level::instance->levelType != Level::LEVEL_TYPE::STANDARD) return;
    if (Time::Now() - lastBuildUpdate > BUYING_PERIOD && team->buildQueue.empty()) {
        Buy();
        // The time is noted even when nothing could be bought, so a failed attempt also waits out
        // the period.
        lastBuildUpdate = Time::Now();
    }
    ChooseStance();
}

void TeamAi::Buy() {
    const std::vector<UnitType>& kinds = team->teamVariables.unitTypes;
    bool isTargetUnmet = false;
    for (const UnitType kind : kinds) {
        const Unit* data = Unit::GetUnitData(kind);
        if (!data || team->NumberOfUnitsOfType(kind) >= Level::GetTeamAiBuildTargetForUnit(*team, kind)) continue;
        // One purchase ends the round. An unmet kind that is too dear is passed over, and a
        // cheaper one further down may be bought instead.
        if (team->gold >= data->cost) return team->QueueUnit(kind);
        isTargetUnmet = true;
    }
    // Something is still wanted but not affordable, so the gold is saved for it.
    if (isTargetUnmet) return;
    // With every target met, one of each fighting kind is requested. QueueUnit turns down those
    // that the gold or the population limit does not allow.
    for (const UnitType kind : kinds) {
        if (kind != UnitType::MINER) team->QueueUnit(kind);
    }
}

void TeamAi::ChooseStance() {
    // A garrison is left by way of the defence, so an attack can follow on the next update at the
    // earliest.
    if (team->stance == Team::Stance::GARRISON) {
        if (ShouldUnGarrison()) team->Defend();
    } else if (ShouldGarrison()) {
        team->Garrison();
        // The cooldown runs from entering the garrison, so after a stay of more than six seconds
        // it has already passed on leaving.
        lastGarrisonTime = Time::Now();
    } else if (team->stance == Team::Stance::DEFEND) {
        if (ShouldAttack()) team->Attack();
    } else if (ShouldDefend()) {
        team->Defend();
    }
}

bool TeamAi::ShouldGarrison() const {
    // This also covers an enemy without a front unit, which is dereferenced below.
    if (MustStayOutside()) return false;
    const Team& enemy = *team->enemyTeam;
    const bool isUnopposed = enemy.militaryPopulation > 0 && team->militaryPopulation == 0;
    // A side without fighters hides even during the cooldown.
    if (isUnopposed && WallDistance(enemy.mostForwardUnit->X()) < AT_THE_GATES) return true;
    if (Time::Now() - lastGarrisonTime < GARRISON_COOLDOWN) return false;
    const float armyDistance = WallDistance(enemy.AverageMilitaryPositionX());
    if (IsInCombat() && armyDistance < WITHIN_BOWSHOT && BalanceOfPowersRatio() < GARRISON_UNDER_FIRE) return true;
    // Populations are whole numbers, so this needs a deficit of at least 4, such as 5 against 9.
    return armyDistance < AT_THE_GATES && BalanceOfPowers() < OUTNUMBERED;
}

bool TeamAi::ShouldUnGarrison() const {
    if (MustStayOutside()) return true;
    if (IsInCombat()) return BalanceOfPowersRatio() > SALLY_UNDER_FIRE;
    // In quiet, the side comes out when the enemy's front is over 20 from the wall, or when it has
    // fighters and at least equals the enemy, as a whole-number difference above -1 means 0 or
    // more.
    return WallDistance(team->enemyTeam->mostForwardUnit->X()) > GONE_AGAIN ||
           (team->militaryPopulation > 0 && BalanceOfPowers() > MATCHED);
}

bool TeamAi::ShouldAttack() const {
    if (MustTakeTheField() || HasHeavyUnits()) return true;
    if (IsInCombat()) return BalanceOfPowersRatio() > ATTACK_UNDER_FIRE;
    // With a target of 10, an army of 10 attacks 12 enemies (0.83) but not 13 (0.77).
    return team->militaryPopulation >= team->teamVariables.aiAttackMilitaryPopulationTarget &&
           BalanceOfPowersRatio() > EVEN_ENOUGH;
}

bool TeamAi::ShouldDefend() const {
    if (MustTakeTheField() || HasHeavyUnits()) return false;
    if (IsInCombat()) return BalanceOfPowersRatio() < RETREAT_UNDER_FIRE;
    // With a target of 10, an army below 6 falls back whatever the enemy has; 12 against 16 (0.75)
    // falls back too.
    return team->militaryPopulation < SPENT_ARMY * team->teamVariables.aiAttackMilitaryPopulationTarget ||
           BalanceOfPowersRatio() < EVEN_ENOUGH;
}

float TeamAi::BalanceOfPowersRatio() const {
    const int enemies = team->enemyTeam->militaryPopulation;
    // The 1 avoids a division by zero and passes each of the "strong enough" thresholds, even when
    // this side has no fighters either.
    return enemies == 0 ? 1 : static_cast<float>(team->militaryPopulation) / enemies;
}

float TeamAi::BalanceOfPowers() const {
    return static_cast<float>(team->militaryPopulation - team->enemyTeam->militaryPopulation);
}

bool TeamAi::HasHeavyUnits() const {
    return team->NumberOfUnitsOfType(UnitType::GIANT) > 0 || team->NumberOfUnitsOfType(UnitType::GIANT_BOSS) > 0;
}

bool TeamAi::IsInCombat() const {
    // Both signs are needed: a launch by the enemy and damage to this side, each within the last
    // ten seconds.
    return Time::SinceSceneLoad() > COMBAT_SECONDS &&
           Time::Now() - team->enemyTeam->lastProjectileLaunchTime < COMBAT_SECONDS &&
           Time::Now() - team->lastTeamDamagedTime < COMBAT_SECONDS;
}

bool TeamAi::MustStayOutside() const {
    // A side without a statue does not count as desperate.
    const bool isDesperate = team->statue && team->statue->health < DESPERATE_STATUE_HEALTH;
    return isDesperate || !team->enemyTeam->mostForwardUnit || HasHeavyUnits();
}

float TeamAi::WallDistance(float x) const {
    return std::abs(x - team->WallX());
}

}  // namespace game
