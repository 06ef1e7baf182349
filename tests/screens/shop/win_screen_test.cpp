/*
 * Plays a battle to its victory and checks what the win panel does with the gems earned: a
 * finished video doubles them, a skipped one does not, and an opened chest leaves the shown sum
 * alone. Each test goes through Win(), which keeps the match's reward in the fixture and leaves
 * the time scale at 0, so balances can be stated as SAVINGS plus one or two rewards.
 */
#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "match/hud/hud.h"
#include "match/panels/win_menu.h"
#include "progress/chests/loot_box_data.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/forced_ads.h"
#include "support/battle_test.h"

namespace game {
namespace {

class WinScreenRewardsTest : public BattleTest {
protected:
    static constexpr int SAVINGS = 500;

    void Win() {
        AdvertisementManager::Init();
        ShopData::GiveGems(SAVINGS, GameEvent::NONE, false, "");
        StartMatch();
        Game::instance->Win();
        RunSeconds(12);
        reward = Game::instance->gemReward;
        ASSERT_GT(reward, 0);
        ASSERT_EQ(Time::Scale(), 0);
    }

    static int ShownReward() {
        return std::stoi(Hud::instance->winScreen->GetComponent<WinMenu>()->gemsText->GetText());
    }

    int reward = 0;
};

TEST_F(WinScreenRewardsTest, AVideoDoublesTheGemsOnceAndVetoesTheNextForcedAd) {
    Win();
    EXPECT_FALSE(Click("OpenChests"));
    ASSERT_TRUE(Click("DoubleGems"));
    RunSeconds(16);
    // A reward of 30, say, makes 500 + 60 = 560 gems in all, while the panel shows 60, without the
    // savings.
    EXPECT_EQ(ShopData::gems, SAVINGS + 2 * reward);
    EXPECT_EQ(ShownReward(), 2 * reward);
    EXPECT_TRUE(ShowForcedAd::justDoubledGemsSoProbablyShouldNotShowAForcedAd);
    EXPECT_FALSE(Click("DoubleGems"));
}

TEST_F(WinScreenRewardsTest, ASkippedVideoDoublesNothingAndIsNotOfferedAgain) {
    Win();
    ASSERT_TRUE(Click("DoubleGems"));
    RunSeconds(1);
    ASSERT_TRUE(Click("CancelVideo"));
    RunSeconds(1);
    EXPECT_EQ(ShopData::gems, SAVINGS + reward);
    // Both must be false: a skipped video sets no veto, and its button is gone.
    EXPECT_FALSE(ShowForcedAd::justDoubledGemsSoProbablyShouldNotShowAForcedAd || Click("DoubleGems"));
}

TEST_F(WinScreenRewardsTest, AChestOpensThereAndItsGemsLeaveTheMatchsTallyAlone) {
    ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, 1, false);
    Win();
    ASSERT_TRUE(Click("OpenChests"));
    ASSERT_TRUE(Click("OpenFirst"));
    EXPECT_TRUE(Store::HasKey("owedChestRewards"));
    // As a skin that the player has already would.
    ShopData::GiveGems(200, GameEvent::NONE, true, "");
    RunSeconds(8);
    EXPECT_FALSE(Store::HasKey("owedChestRewards"));
    ASSERT_TRUE(Click("Done"));
    // The 200 gems given while the chest was open must not show up here.
    EXPECT_EQ(ShownReward(), reward);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Click("Game.ShowUnlockOrQuit"));
}

}  // namespace
}  // namespace game
