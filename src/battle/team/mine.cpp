/*
 * Holds a supply of gold and the list of miners who have a spot at it. OnStart records the full
 * amount and scale, from which ExtractGold works out the shrinking pile, and no spot is given
 * before it has run. A miner gains a spot through ReserveSpotForMiner and loses it through
 * RelinquishSpotForMiner or the clean-up in UpdateMiners, which runs before spots are counted or
 * given up.
 */
#include "battle/team/mine.h"

#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "engine/render/sprite_renderer.h"
#include "match/game.h"
#include "roster/units/miner.h"
#include "roster/units/miner_ai.h"

namespace game {

ENGINE_REGISTER(Mine);

void Mine::Describe(Schema<Mine>& schema) {
    schema.Field("gold", &Mine::gold)
        .AtLeast(0)
        .Field("rocksSprite", &Mine::rocksSprite)
        .Field("goldSprite", &Mine::goldSprite)
        .Field("goldToScale", &Mine::goldToScale);
}

void Mine::OnStart() {
    rocksSprite->sortingLayer = goldSprite->sortingLayer = SortingLayer::STAGE;
    Object& object = GetObject();
    Game::SetRenderLayer(object);
    startingGold = gold;
    startingScale = goldToScale->LocalScale().x;
    object.SetLocalScale(object.LocalScale() * Game::BattlefieldScale(Position().y));
    hasStarted = true;
}

int Mine::ExtractGold(int amount) {
    // With 30 left, a request for 50 returns 30, so callers must use the result and not the amount
    // they asked for.
    const int taken = std::min(amount, gold);
    gold -= taken;
    // At 250 of 1000 and a starting scale of 2, the pile is drawn at 0.5. The test avoids dividing
    // by zero for a mine that began empty.
    if (startingGold > 0) goldToScale->SetLocalScale(Vec2(startingScale * gold / startingGold));
    if (!HasGold()) GetObject().SetActive(false);
    return taken;
}

void Mine::UpdateMiners() {
    std::erase_if(miners, [this](const Miner* miner) {
        const auto* behaviour = miner ? dynamic_cast<const MinerAi*>(miner->ai.get()) : nullptr;
        // A miner whose currentMine is not yet this mine at the next clean-up loses its spot.
        return !behaviour || miner->IsDead() || behaviour->currentMine != this;
    });
}

bool Mine::HasSpaceForMiner(const Miner& miner) {
    if (!hasStarted) return false;
    UpdateMiners();
    return std::ssize(miners) < MAX_MINERS_PER_MINE || MinerAlreadyHasSpot(miner);
}

bool Mine::ReserveSpotForMiner(Miner& miner) {
    // False does not have to mean a full mine: a miner who already has a spot gets it too.
    if (!HasSpaceForMiner(miner) || MinerAlreadyHasSpot(miner)) return false;
    miners.emplace_back(&miner);
    return true;
}

bool Mine::MinerAlreadyHasSpot(const Miner& miner) const {
    return std::find(miners.begin(), miners.end(), &miner) != miners.end();
}

void Mine::RelinquishSpotForMiner(const Miner& miner) {
    UpdateMiners();
    std::erase(miners, &miner);
}

Vec3 Mine::GetMiningSpotForMiner(const Miner& miner) const {
    // When the first miner leaves the list, the next becomes first and its spot changes to the
    // other side of the mine.
    const bool isFirst = !miners.empty() && miners.front() == &miner;
    return Position() + Vec3((isFirst ? -MINING_OFFSET : MINING_OFFSET) * miner.team->direction, 0, 0);
}

}  // namespace game
