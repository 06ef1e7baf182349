/*
 * Opens chests with known contents and follows a daily chest through its states, checking that
 * rewards are paid exactly once however the opening ends. The loot box tests share one four-card
 * chest and one check of its payout, and differ in how they disturb the opening: stopped time, a
 * figure that cannot be drawn, or an interruption. The daily chest tests move the clock by hand
 * and look at both the widget and the stored data.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "progress/chests/daily_chest.h"
#include "screens/shop/chests/chest_item_card.h"
#include "screens/shop/chests/open_loot_box_screen.h"
#include "screens/shop/shop_screen_test.h"

namespace game {
namespace {

using LootType = LootBoxData::LootBoxItem::LootType;

class ChestOpeningTest : public ShopScreenTest {
protected:
    // An owned skin turns into this many gems, so with the gem card the known chest is worth 220.
    static constexpr int PRICE_OF_OWNED_SKIN = 200;

    static Brindak::Skin* MinerSkin(std::string_view name) {
        return Templates::FindComponent<Brindak::Skin>(fmt::format("Skins/miner{}", name));
    }

    /// An owned skin, gems, a power and a new skin, in this order.
    static void OpenKnownChest() {
        LootBoxData::LootBox chest;
        // Bought ahead of the opening, so that the first card is a duplicate and the last one is
        // not.
        SkinData::Purchase(*MinerSkin("Leaf"), true);
        chest.items = {{.lootType = LootType::SKIN, .skin = MinerSkin("Leaf")},
                       {.lootType = LootType::GEM, .amount = 20},
                       {.lootType = LootType::ITEM, .itemType = Item::THE_ELITE},
                       {.lootType = LootType::SKIN, .skin = MinerSkin("Dusk")}};
        OpenLootBoxScreen::OpenLootBox(chest);
    }

    // Holds only if the test began without gems or this power. The exact totals expose a second
    // payment, which the skin alone could not show.
    static void ExpectPaidOnce() {
        EXPECT_EQ(ShopData::gems, PRICE_OF_OWNED_SKIN + 20);
        EXPECT_EQ(Count(Item::THE_ELITE), 1);
        EXPECT_TRUE(SkinData::IsPurchased(MinerSkin("Dusk")));
    }
};

TEST_F(ChestOpeningTest, CardsPayOneByOneWhileTimeStandsStill) {
    // With the time scale at zero the cards must still turn, so the opening cannot depend on
    // scaled time.
    Time::SetScale(0);
    OpenKnownChest();
    ASSERT_TRUE(RunUntil([] { return ShopData::gems > 0; }, 5));
    // The gem card pays before the duplicate ahead of it has turned into gems, which is why the
    // first amount seen is 20 and not 200.
    EXPECT_EQ(ShopData::gems, 20);
    EXPECT_EQ(Count(Item::THE_ELITE), 0);
    EXPECT_TRUE(Shows("Leaf Miner") && !Shows("Already owned"));
    RunSeconds(8);
    EXPECT_TRUE(Shows("Already owned") && Shows("220"));
    EXPECT_EQ(Scene::Find<OpenLootBoxScreen>()->chestAnimator->State().Current(0)->Name(), "opening2");
    Press("Done");
    ExpectPaidOnce();
    EXPECT_FALSE(OpenLootBoxScreen::IsShowing() || Store::HasKey("owedChestRewards"));
}

TEST_F(ChestOpeningTest, ASkinThatCannotBeDrawnIsStillGiven) {
    // The screen has to exist before the chest is opened, so that its figures can be swapped.
    // Search::ALL also reaches cards that are not active yet.
    OpenLootBoxScreen::Show(false);
    for (ChestItemCard* card : Scene::Find<OpenLootBoxScreen>()->GetComponentsInChildren<ChestItemCard>(Search::ALL)) {
        Object& figure = *card->skinParentTransform->Find("miner");
        // Removed at once rather than later, so that a search for the name finds the replacement,
        // which has been given no skeleton.
        figure.DestroyNow();
        Object::Create("miner", card->skinParentTransform).AddComponent<SkeletonGraphic>();
    }
    OpenKnownChest();
    RunSeconds(5);
    // Proves that the drawing error really occurred; otherwise the payout below would say nothing
    // about it.
    EXPECT_GT(CountInLog("Skeleton is not ready"), 0);
    ExpectPaidOnce();
}

TEST_F(ChestOpeningTest, TheShopCannotBeLeftFromUnderIt) {
    OpenShop();
    Press("ChestCard");
    EXPECT_FALSE(Click("OpenFirst"));
    PressKey(Key::ESCAPE);
    RunSeconds(1);
    EXPECT_EQ(Scene::Name(), "Shop");
    Press("OpenLootBoxScreen.Close");
    EXPECT_TRUE(Shows("For a while your miners dig twice as fast and carry twice as much."));
}

// The ways in which an opening is cut short; each is tried early and late.
ENGINE_ENUM(Interruption, CLOSE, NEXT_CHEST, NEW_SCENE, QUIT);

class InterruptedChest : public ChestOpeningTest,
                         public testing::WithParamInterface<std::tuple<Interruption, float>> {};

TEST_P(InterruptedChest, PaysWhatItOwesExactlyOnce) {
    const auto [interruption, seconds] = GetParam();
    OpenKnownChest();
    RunSeconds(seconds);
    if (interruption == Interruption::QUIT) {
        // Ends the running game, then reads the data folder afresh, so only what reached the disk
        // counts. The values are matched as stored text, and the test returns early because it has
        // to close the store it opened itself.
        session.reset();
        Store::Open(dataFolder);
        EXPECT_THAT(Store::GetString("items"), testing::HasSubstr(R"("gems":220)"));
        EXPECT_THAT(Store::GetString("skinData"), testing::HasSubstr("minerDusk"));
        EXPECT_FALSE(Store::HasKey("owedChestRewards"));
        return Store::Close();
    }
    if (interruption == Interruption::CLOSE) Press("LeaveChest");
    if (interruption == Interruption::NEW_SCENE) OpenShop();
    if (interruption == Interruption::NEXT_CHEST) {
        LootBoxData::LootBox next;
        next.items.assign(4, {.lootType = LootType::ITEM, .itemType = Item::SPAWN_RIDUD});
        OpenLootBoxScreen::OpenLootBox(next);
        RunSeconds(1);
        // Opening the next chest settles the first one in full, while its own cards have paid
        // nothing after one second.
        EXPECT_EQ(Count(Item::SPAWN_RIDUD), 0);
    }
    ExpectPaidOnce();
    // Time for a leftover card of the interrupted chest to pay again, and for the next chest to
    // give its four items.
    RunSeconds(5);
    ExpectPaidOnce();
    EXPECT_EQ(Count(Item::SPAWN_RIDUD), interruption == Interruption::NEXT_CHEST ? 4 : 0);
}

// Before any card, and with one given, one waiting to turn into gems and two to come.
INSTANTIATE_TEST_SUITE_P(Chests, InterruptedChest,
                         testing::Combine(testing::ValuesIn(EnumValues<Interruption>()), testing::Values(0.1f, 2.3f)),
                         [](const auto& row) {
                             // Gives each case a readable, unique name such as CLOSE_early for 0.1
                             // seconds and CLOSE_late for 2.3.
                             return EnumName(std::get<0>(row.param)) +
                                    (std::get<1>(row.param) < 1 ? "_early" : "_late");
                         });

class DailyChestTest : public ShopScreenTest {
protected:
    using Data = DailyChest::DailyChestData;
    using State = Data::DAILY_CHEST_STATE;
    static constexpr int HOUR = 3600;

    // Jumps the clock in one step and runs frames so that the widget shows the new time.
    void Pass(double seconds) {
        now += seconds;
        RunFrames();
    }
};

TEST_F(DailyChestTest, ItUnlocksInSixHoursAndComesBackAfterTwelve) {
    Show("shopPrefab/DailyChest");
    Press("DailyChest.StartUnlocking");
    // Skipping costs one gem for each ten seconds left: 21600 / 10 = 2160.
    EXPECT_TRUE(Shows("6 Hours until Chest unlocked") && Shows("2160"));
    Pass(4.5 * HOUR);
    EXPECT_TRUE(Shows("1 Hours until Chest unlocked"));
    // After 4.5 of 6 hours, 1.5 are left: the text rounds down to 1, and the bar shows 1.5 / 6.
    EXPECT_FLOAT_EQ(Scene::Find<DailyChest>()->unlockTimerBar->fillAmount, 0.25f);
    Pass(1.5 * HOUR - 61);
    // 61 seconds are left, and 6.1 gems round up to 7. The next step goes one second past the end.
    EXPECT_TRUE(Shows("1 Minutes until Chest unlocked") && Shows("7"));
    Pass(62);
    Press("DailyChest.Collect", {}, 4);
    EXPECT_EQ(Count(Item::BASIC_LOOT_BOX), 1);
    Pass(12 * HOUR - 60);
    EXPECT_TRUE(Shows("1 Minutes until next Chest available"));
    Pass(61);
    EXPECT_TRUE(Click("DailyChest.StartUnlocking"));
}

TEST_F(DailyChestTest, SkippingCostsTheTimeLeftAndNeverPays) {
    Data chest = Data::Load();
    chest.UpdateState();
    chest.StartUnlocking();
    now += 3 * HOUR;
    // Three hours left cost 1080 gems, so 1079 are refused. With two more there are 1081, and the
    // skip leaves 1; skipping again takes nothing.
    ShopData::GiveGems(1079, GameEvent::NONE, false, "");
    chest.SkipUnlocking();
    EXPECT_EQ(chest.GetCurrentState(), State::UNLOCKING);
    ShopData::GiveGems(2, GameEvent::NONE, false, "");
    chest.SkipUnlocking();
    chest.SkipUnlocking();
    EXPECT_EQ(chest.GetGemCostToSkip(), 0);
    EXPECT_EQ(ShopData::gems, 1);
    EXPECT_EQ(Data::Load().GetCurrentState(), State::COLLECT);
}

TEST_F(DailyChestTest, EachControlActsOnlyInItsOwnState) {
    // Enough gems that a refusal comes from the state and not from the price.
    ShopData::GiveGems(5000, GameEvent::NONE, false, "");
    for (const auto& [act, own] : {std::pair(&Data::StartUnlocking, State::READY),
                                   {&Data::SkipUnlocking, State::UNLOCKING},
                                   {&Data::Collect, State::COLLECT}}) {
        for (const State state : EnumValues<State>()) {
            Data chest = Data::Load();
            chest.currentState = state;
            chest.timeStartedUnlocking = DailyChest::Date(std::chrono::seconds(1'799'999'000));
            chest.Save();
            // Taken after the forced state is saved, so any difference comes from the call itself.
            // The dump covers the whole store, so a stray payment would show too.
            const std::string before = Store::Dump();
            (chest.*act)();
            EXPECT_EQ(Store::Dump() != before, state == own) << EnumName(own) << " in " << EnumName(state);
        }
    }
}

TEST_F(DailyChestTest, WhatCannotBeReadTakesItsDefault) {
    Store::SetString("timeOfLastUnlock", "5251041986427387904");
    EXPECT_EQ(Data::Load().TimeLeftToWait(), DailyChest::TIME_UNTIL_NEXT);
    // Among these are digits followed by a letter, which a parser stopping at the first non-digit
    // would accept, a number too large for 64 bits and the largest signed one.
    for (const char* date : {"", "noon", "5251041986427387904x", "99999999999999999999", "9223372036854775807", "-1"}) {
        Store::SetString("currentState", "OPEN");
        Store::SetString("timeOfLastUnlock", date);
        EXPECT_EQ(Data::Load().GetCurrentState(), State::READY) << date;
    }
}

}  // namespace
}  // namespace game
