/*
 * Plays the friendly team by sending touches to the HUD's own controls. At most once every 0.4
 * seconds of unscaled time, Update compares the stance that WantedStance picks with the present
 * one, and turns to buying only when no stance button was pressed, so a move is one press at most.
 * The choices rest on the two armies' strengths, the mines left and the enemy's nearness, all
 * worked out afresh; only the time of the next move is kept.
 */
#include "drive/bot.h"

#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "battle/units/unit.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "match/hud/hud.h"

namespace drive {
namespace {

using namespace game;

constexpr float SECONDS_BETWEEN_MOVES = 0.4f;
constexpr std::size_t LONGEST_QUEUE = 2;
constexpr int FIRST_MINERS = 4;
constexpr int MOST_MINERS = 8;
constexpr int PLENTY_OF_GOLD = 1500;
constexpr float FURTHEST_MINE = 8;
/// Strengths are in gold's worth of healthy fighters.
constexpr float STRENGTH_FOR_EACH_FURTHER_MINER = 130;
constexpr float SMALLEST_ATTACK = 900;
constexpr float LEAD_TO_ATTACK = 1.5f;
constexpr float LEAD_TO_GO_ON = 0.7f;
constexpr float LEAD_TO_STAY_OUTSIDE = 0.25f;
constexpr int NEARLY_FULL_POPULATION = 36;
constexpr float THREAT_DISTANCE = 9;
constexpr float LEAD_TO_CHASE_ARCHERS = 0.9f;
constexpr float UNDER_FIRE_SECONDS = 3;
constexpr float CRUMBLING_STATUE = 0.25f;

struct Order {
    UnitType type;
    const char* operation;
    /// Its share of the army's gold, and the army's strength from which it is worth saving for.
    float share, fromStrength;
};

constexpr Order MINER_ORDER{UnitType::MINER, "Hud.BuildMiner", 0, 0};
// Shares are relative: they add up to 12.5, so archers aim at 3 / 12.5, or 24%, of the gold. Keep
// the rows in rising fromStrength, since NextOrder accepts the first kind it can order whatever
// the army's strength.
constexpr Order FIGHTER_ORDERS[] = {
    {UnitType::ZUDIREDUVE, "Hud.BuildZudireduve", 2, 0}, {UnitType::ARCHER, "Hud.BuildArcher", 3, 200},
    {UnitType::VORIDADA, "Hud.BuildVoridada", 4, 400},   {UnitType::RAZEREVA, "Hud.BuildRazereva", 1.5f, 1800},
    {UnitType::GIANT, "Hud.BuildGiant", 2, 2400},
};

float Strength(const Team& side) {
    float strength = 0;
    for (const Unit* unit : side.units) {
        if (!unit || !unit->IsMilitaryUnit()) continue;
        // A unit of cost 150 at half health with both multipliers at 1 adds 75; one of cost 50
        // counts as 100 before scaling. With the root, doubling both multipliers doubles the worth
        // instead of quadrupling it.
        strength += static_cast<float>(std::max(unit->cost, 100)) * unit->health / unit->maxHealth *
                    std::sqrt(unit->healthMutliplier * unit->damageMultiplier);
    }
    return strength;
}

// Queued units count too, or a kind would be ordered again while it is still in training.
int Count(const Team& side, UnitType type) {
    return side.NumberOfUnitsOfType(type) +
           static_cast<int>(std::ranges::count(side.buildQueue, type, &Team::UnitBuildQueue::type));
}

// The price isn't compared here, so NextOrder may settle on a kind that must still be saved for;
// Buy checks the gold.
bool CanOrder(const Team& side, UnitType type) {
    const Button* button = Hud::instance->BuildButton(type);
    return button && button->IsRunning() && button->interactable &&
           side.population + Unit::GetUnitData(type)->population <= Game::POPULATION_LIMIT;
}

bool IsThreatened(const Team& side) {
    const Unit* front = side.enemyTeam->mostForwardUnit;
    // The enemy is taken to come from larger x: with the defence line at -5, a front unit below 4
    // is a threat.
    return front && front->IsMilitaryUnit() && front->Position().x < side.GetDefendPositionX() + THREAT_DISTANCE;
}

/// The mines with gold, but for those in the enemy's camp.
int MinesWithinReach() {
    return static_cast<int>(std::ranges::count_if(Game::instance->mines, [](const Mine* mine) {
        return mine && mine->gold > 0 && mine->Position().x < FURTHEST_MINE;
    }));
}

int MinersWanted(const Team& side) {
    const int mines = MinesWithinReach();
    if (side.gold > PLENTY_OF_GOLD) return std::min(FIRST_MINERS, 2 * mines);
    const float strength = Strength(side);
    if (IsThreatened(side) && strength < Strength(*side.enemyTeam)) return mines > 0 ? 1 : 0;
    const int affordable = FIRST_MINERS + static_cast<int>(strength / STRENGTH_FOR_EACH_FURTHER_MINER);
    // With strength 390 and three mines, 4 + 3 = 7 miners are affordable, but two to a mine caps
    // them at 6.
    return std::min({MOST_MINERS, affordable, 2 * mines});
}

/// A miner when one is wanted, else the fighter that is furthest below its share; none when there is no room.
const Order* NextOrder(const Team& side) {
    if (Count(side, UnitType::MINER) < MinersWanted(side) && CanOrder(side, UnitType::MINER)) return &MINER_ORDER;
    // Gold that lies idle is reason enough for the dear kinds, unless there is no time to train them.
    const bool isRich = side.gold > PLENTY_OF_GOLD && !IsThreatened(side);
    const float strength = Strength(side) + (isRich ? static_cast<float>(side.gold) : 0);
    const Order* best = nullptr;
    float bestFill = 0;
    for (const Order& order : FIGHTER_ORDERS) {
        // The first kind that can be ordered is taken even below its fromStrength, so there is a
        // fallback; later ones must reach theirs.
        if (!CanOrder(side, order.type) || (best && strength < order.fromStrength)) continue;
        const int cost = Unit::GetUnitData(order.type)->cost;
        // The half tells kinds with no units apart: cost 100 and share 2 give 25, cost 300 and
        // share 4 give 37.5, and the lower goes first. Without it both would be 0 and the table's
        // order would decide.
        const float fill =
            (static_cast<float>(Count(side, order.type)) + 0.5f) * static_cast<float>(cost) / order.share;
        if (best && fill >= bestFill) continue;
        best = &order;
        bestFill = fill;
    }
    return best;
}

/// Archers shoot from beyond the ground that a defending army will leave its line for.
bool IsOutranged(const Team& side) {
    return Time::Now() - side.enemyTeam->lastProjectileLaunchTime < UNDER_FIRE_SECONDS &&
           side.enemyTeam->stance == Team::Stance::ATTACK;
}

Team::Stance WantedStance(const Team& side) {
    const Team& enemy = *side.enemyTeam;
    const float ours = Strength(side);
    const float theirs = Strength(enemy);
    if (IsThreatened(side) && ours < theirs * LEAD_TO_STAY_OUTSIDE) return Team::Stance::GARRISON;
    if (IsOutranged(side) && ours > theirs * LEAD_TO_CHASE_ARCHERS) return Team::Stance::ATTACK;
    if (Level::instance->levelType == Level::LEVEL_TYPE::DEFENCE) return Team::Stance::DEFEND;

    if (side.stance == Team::Stance::ATTACK && ours > 0) {
        const bool isNearlyWon = enemy.statue && enemy.statue->health < enemy.statue->maxHealth * CRUMBLING_STATUE;
        // Going on takes less than starting, so the stance doesn't flip with every loss: against a
        // strength of 1000, an attack starts above 1500 and lasts while ours is above 700.
        if (ours > theirs * LEAD_TO_GO_ON || isNearlyWon) return Team::Stance::ATTACK;
    }
    // An army that can't grow gains nothing by waiting, so it attacks even without the lead.
    const bool canGrow =
        side.population < NEARLY_FULL_POPULATION && (MinesWithinReach() > 0 || !side.buildQueue.empty());
    const bool isAhead = ours >= SMALLEST_ATTACK && ours > theirs * LEAD_TO_ATTACK;
    return ours > 0 && (isAhead || !canGrow) ? Team::Stance::ATTACK : Team::Stance::DEFEND;
}

}  // namespace

void Bot::Update() {
    const Game* game = Game::instance;
    if (!isOn || !game || !game->hasStarted || game->hasEnded || Time::Scale() != 1) return;
    if (Time::UnscaledNow() < nextMoveTime) return;
    nextMoveTime = Time::UnscaledNow() + SECONDS_BETWEEN_MOVES;
    if (!ChooseStance(*game->friendlyTeam)) Buy(*game->friendlyTeam);
}

bool Bot::ChooseStance(const Team& side) {
    const Team::Stance wanted = WantedStance(side);
    if (wanted == side.stance) return false;
    // False when the button can't be found, which leaves the move to Buy.
    return Press(wanted == Team::Stance::ATTACK   ? "Hud.Attack"
                 : wanted == Team::Stance::DEFEND ? "Hud.Defend"
                                                  : "Hud.Garrison");
}

bool Bot::Buy(const Team& side) {
    const Order* order = side.buildQueue.size() < LONGEST_QUEUE ? NextOrder(side) : nullptr;
    // Pressing without the gold would start a video.
    return order && side.gold >= Unit::GetUnitData(order->type)->GetCost(true) && Press(order->operation);
}

// With a finger of its own, so that it does not disturb what the script is doing meanwhile.
bool Bot::Press(const std::string& operation) {
    constexpr int FINGER = 99;
    const std::optional<Vec2> point = Player::FindClickPoint(operation);
    if (!point) return false;
    Input::Push({InputEvent::Type::FINGER_DOWN, FINGER, *point});
    Input::Push({InputEvent::Type::FINGER_UP, FINGER, *point});
    return true;
}

}  // namespace drive
