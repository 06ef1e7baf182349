#pragma once

#include "common/prelude.h"

namespace game {

class Miner;

/// A gold deposit that up to two miners work at a time.
class Mine : public Behaviour {
public:
    static constexpr int MAX_MINERS_PER_MINE = 2;
    static constexpr float MINING_OFFSET = 1;

    static void Describe(Schema<Mine>& schema);

    int gold = 2500;
    int startingGold = 0;
    float startingScale = 1;
    Ref<SpriteRenderer> rocksSprite, goldSprite;
    Ref<Object> goldToScale;
    /// Those who hold a spot, in the order of their coming.
    std::vector<Ref<Miner>> miners;

    bool HasGold() const { return gold > 0; }
    /// Takes up to `amount` gold and returns what was taken. An emptied mine vanishes.
    int ExtractGold(int amount);

    /// Also true for a miner that already holds a spot.
    bool HasSpaceForMiner(const Miner& miner);
    /// False when there is no space or the miner already holds a spot.
    bool ReserveSpotForMiner(Miner& miner);
    bool MinerAlreadyHasSpot(const Miner& miner) const;
    void RelinquishSpotForMiner(const Miner& miner);
    /// The first miner stands on the side of its own castle, any other on the far side.
    Vec3 GetMiningSpotForMiner(const Miner& miner) const;
    /// Frees the spots of miners that have died or gone to another mine.
    void UpdateMiners();

protected:
    void OnStart() override;

private:
    bool hasStarted = false;
};

}  // namespace game
