/*
 * Decides, update by update, whether a miner hauls gold home, works at a mine or guards its place.
 * The held mine is refreshed first, then the three are tried in that order, so a full bag outranks
 * a mine with gold left. In a garrison the miner stands guard, but a full bag still goes home
 * first.
 */
#include "roster/units/miner_ai.h"

#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "match/game.h"
#include "roster/units/kind_rules.h"
#include "roster/units/miner.h"

namespace game {

MinerAi::MinerAi(Miner& driven) : Ai(driven), miner(&driven) {}

void MinerAi::UpdateMineTarget() {
    if (currentMine && !currentMine->HasGold()) currentMine = nullptr;
    if (miner->CanMine(currentMine)) return;

    Mine* chosen = ChooseMine();
    // When no mine fits, or the chosen one already counts this miner, currentMine stays as it is
    // and no second spot is reserved.
    if (!chosen || chosen->MinerAlreadyHasSpot(*miner)) return;
    chosen->ReserveSpotForMiner(*miner);
    currentMine = chosen;
}

Mine* MinerAi::ChooseMine() const {
    constexpr float LATER_MINE_ALLOWANCE = 1.2f;
    Mine* chosen = nullptr;
    float chosenDistance = 0;
    for (Mine* mine : Game::instance->mines) {
        if (!mine || !mine->HasGold()) continue;
        const float distance = DistanceBetween(*unit, *mine);
        // A later mine wins even if it is up to a fifth farther than the present choice, so list
        // order matters: after one at 10, one at 11 is taken, then one at 13, since 13 is below
        // 13.2.
        if ((!chosen || distance < LATER_MINE_ALLOWANCE * chosenDistance) && mine->HasSpaceForMiner(*miner)) {
            chosen = mine;
            chosenDistance = distance;
        }
    }
    return chosen;
}

void MinerAi::Update() {
    UpdateMineTarget();
    if (ShouldCarryGoldHome()) {
        unit->Run(-unit->runPower * unit->team->direction, 0);
    } else if (currentMine && isAbleToMine && unit->team->stance != Team::Stance::GARRISON) {
        Work();
    } else {
        StandGuard();
    }
}

bool MinerAi::ShouldCarryGoldHome() const {
    constexpr float NEARLY_HOME = 4;
    // Close to the wall a part-filled bag is taken home too, rather than back out to the mine.
    return miner->IsBagFull() || (miner->goldInBag > 0 && std::abs(unit->X() - unit->team->WallX()) < NEARLY_HOME);
}

void MinerAi::Work() {
    const Vec2 spot = currentMine->GetMiningSpotForMiner(*miner);
    if (AtWaypoint(*unit, spot)) {
        miner->MineGold(currentMine);
    } else {
        RunToTarget(*unit, spot, false);
    }
}

void MinerAi::StandGuard() {
    UpdateTarget();
    if (CanAttack(target, *unit)) {
        unit->Attack();
    } else if (InAgroRange(target, *unit)) {
        RunToTarget(*unit, GetTargetAttackSpot(*target, *unit), false);
    } else if (!reachedWaypoint) {
        RunToTarget(*unit, waypoint, true);
        reachedWaypoint = AtWaypoint(*unit, waypoint);
    }
}

void MinerAi::RunToTarget(Unit& self, Vec2 point, bool adjustYEarly) {
    RunStraightTo(self, point, adjustYEarly);
}

}  // namespace game
