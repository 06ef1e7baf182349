/*
 * Follows gold from the mines through the miners' bags to their team. The tests compare the gold
 * left in the ground with what was banked or carried, so gold that is lost or made on the way
 * shows up. Some let the miners work on their own for a while; others set a bag, a spell or an AI
 * flag by hand to reach a rare state.
 */
#include "roster/units/miner.h"

#include "battle/team/mine.h"
#include "roster/roster_test.h"
#include "roster/units/miner_ai.h"

namespace game {
namespace {

using MinerTest = RosterTest;

int GoldInTheGround() {
    int gold = 0;
    for (const Mine* mine : Game::instance->mines) gold += mine->gold;
    return gold;
}

TEST_F(MinerTest, MinersShareTheMinesAndBringHomeWhatTheyTake) {
    SetUpgrade("miner_bag", 2);
    StartEvenMatch(R"({"enemyTeam": {"customUnits": [
        {"unit": "MINER", "minerBagSizeMultiplier": 1.5, "minerMiningRateMultiplier": 2.5}]}})");
    const int goldAtFirst = GoldInTheGround();
    std::vector<Miner*> miners;
    // The computer's miner comes last, so miners.back() below is the one with the custom
    // multipliers.
    for (Team* side : {&Player(), &Player(), &Player(), &Player(), &Player(), &Computer()}) {
        miners.push_back(&dynamic_cast<Miner&>(side->BuildUnit(Type::MINER, true)));
    }
    RunSeconds(60);

    int carried = 0;
    for (const Miner* miner : miners) carried += miner->goldInBag;
    // Whatever left the ground is either banked or still in a bag.
    EXPECT_EQ(Player().gold + Computer().gold + carried, goldAtFirst - GoldInTheGround());
    // The upgraded bag holds 160, so two trips for each of five miners make 1600. A remainder of 0
    // shows that full bags alone were brought home.
    EXPECT_GE(Player().gold, 5 * 2 * 160);
    EXPECT_EQ(Player().gold % 160, 0);
    // The custom bag holds 1.5 * 100 = 150, and one miner makes at least three trips.
    EXPECT_GE(Computer().gold, 3 * 150);
    EXPECT_EQ(Computer().gold % 150, 0);
    EXPECT_EQ(miners.back()->miningRate, 2);
}

TEST_F(MinerTest, AStrikeIntoAnOverFullBagTakesNothing) {
    StartEvenMatch();
    Mine& mine = *Game::instance->mines.front();
    auto& miner = Dummy<Miner>(Player(), Type::MINER, mine.Position().x - 1, mine.Position().y);
    Cast(ShopData::Item::MINER_GOLD_RUSH, Player());
    // More than the ordinary bag of 100 holds, but accepted while the spell lasts.
    miner.goldInBag = 150;
    miner.MineGold(&mine);
    ASSERT_TRUE(miner.IsMining());

    // The spell ends between the start of the strike and its landing. The room left is then 100 -
    // 150 = -50, which must not flow back into the mine.
    Player().GetSpell(ShopData::Item::MINER_GOLD_RUSH)->GetObject().DestroyNow();
    RunSeconds(2);
    EXPECT_EQ(miner.goldInBag, 150);
    EXPECT_EQ(mine.gold, mine.startingGold);
}

TEST_F(MinerTest, AMinerThatMayNotMineOrIsCalledHomeLeavesTheGoldAlone) {
    StartEvenMatch();
    const int goldAtFirst = GoldInTheGround();
    auto& miner = Spawn<Miner>(Player(), Type::MINER, -26);
    auto& work = dynamic_cast<MinerAi&>(*miner.ai);
    work.isAbleToMine = false;
    RunSeconds(15);
    // The miner still picks a mine; it is the digging alone that the flag forbids.
    EXPECT_TRUE(work.currentMine);
    EXPECT_EQ(GoldInTheGround(), goldAtFirst);

    work.isAbleToMine = true;
    ASSERT_TRUE(RunUntil([&] { return miner.goldInBag > 0; }, 15));
    Player().Garrison();
    EXPECT_TRUE(RunUntil([&] { return miner.IsGarrisoned(); }, 15));
    // Called home after its first hit, it delivers the part of a bag that it has.
    EXPECT_EQ(Player().gold, miner.amountMinedPerHit);
}

TEST_F(MinerTest, AMinerMovesOnFromAnEmptiedMine) {
    StartEvenMatch();
    for (Mine* mine : Game::instance->mines) mine->gold = 40;
    Player().BuildUnit(Type::MINER, true);
    // One bag takes three mines, 40 + 40 + 20, so the miner must change mines twice before it goes
    // home with 100.
    EXPECT_TRUE(RunUntil([] { return Player().gold == 100; }, 40));
}

}  // namespace
}  // namespace game
