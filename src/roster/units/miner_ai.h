#pragma once

#include "battle/units/ai.h"

namespace game {

class Mine;
class Miner;

/// Goes back and forth between a mine and the wall; with nothing to mine, it keeps its place and defends itself.
class MinerAi : public Ai {
public:
    explicit MinerAi(Miner& driven);

    /// The mine at which it holds a spot.
    Ref<Mine> currentMine;
    /// While false it still picks its mine, but neither goes there nor mines by itself.
    bool isAbleToMine = true;

    /// Takes a spot at a near mine that has gold and room, unless it is already at work.
    void UpdateMineTarget();
    void Update() override;
    void RunToTarget(Unit& self, Vec2 point, bool adjustYEarly) override;

private:
    Mine* ChooseMine() const;
    bool ShouldCarryGoldHome() const;
    void Work();
    void StandGuard();

    Ref<Miner> miner;
};

}  // namespace game
