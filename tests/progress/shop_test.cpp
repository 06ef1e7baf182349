/*
 * Checks the shop's gems, items, skins and chests against their static data classes, and in part
 * against the stored text and analytics events. Tests first give gems or stars, then buy, wear or
 * collect, and look at both the return value and what is left. Random results are drawn many
 * times, so that the set or share of outcomes can be checked instead of a single one. Some tests
 * change the loaded price data, and do so after Load.
 */
#include <set>

#include "progress/progress_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using LootBoxItem = LootBoxData::LootBoxItem;
using Inventory = ProgressTest;
using Skins = ProgressTest;
using Chests = ProgressTest;

void GiveGems(int amount) {
    ShopData::GiveGems(amount, GameEvent::NONE, false, "Gems");
}

TEST_F(Inventory, AnItemIsBoughtAtItsPriceAndUsedOnce) {
    const Item item = Item::STATUE_TURRET;
    // One gem short of the price, so the purchase must change nothing and log nothing.
    GiveGems(ShopData::GetItemData(item)->cost - 1);
    ShopData::BuyItem(item);
    EXPECT_FALSE(ShopData::ConsumeItem(item));
    EXPECT_THAT(Events(), Not(HasSubstr("Gems Spent")));

    // The missing gem makes up the exact price, which leaves 0 gems in the stored text below.
    GiveGems(1);
    ShopData::BuyItem(item);
    EXPECT_EQ(Store::GetString("items"), R"({"gems":0,"hasDisabledAds":false,"inventory":{"STATUE_TURRET":1}})");
    EXPECT_TRUE(ShopData::ConsumeItem(item));
    EXPECT_THAT(Events(), HasSubstr("Turret Power"));
    EXPECT_FALSE(ShopData::ConsumeItem(item));

    // Spending more than there is stops at 0 instead of going negative.
    ShopData::SpendGems(5);
    EXPECT_EQ(ShopData::gems, 0);
}

TEST_F(Inventory, AWonMatchPaysTwoToNineGemsAndANightHalfOfThat) {
    const auto amounts = [] {
        std::set<int> seen;
        // With eight equally likely amounts, the chance that 150 draws miss a given one is
        // (7/8)^150, about two in a billion.
        for (int i = 0; i < 150; ++i) seen.insert(ShopData::GenerateGems(0, 0));
        return seen;
    };
    EXPECT_THAT(amounts(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    EndlessDeadsData::SwitchToEndlessDeadsMode();
    // Halving 2 to 9 in whole numbers gives 1, 1, 2, 2, 3, 3, 4 and 4.
    EXPECT_THAT(amounts(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Inventory, OffersAreDrawnByWeight) {
    constexpr auto GEMS = ShopData::OfferType::GEMS;
    ShopData::Load();
    // The last number of each offer is its weight. With 1, 0 and 3 the first is due a quarter of
    // 2000 draws, or 500. The tolerance of 70 is more than three standard deviations of about 19.
    ShopData::data->gemOffers = {{GEMS, 0, 1}, {GEMS, 1, 0}, {GEMS, 2, 3}};
    std::array<int, 3> drawn{};
    for (int i = 0; i < 2000; ++i) ++drawn.at(ShopData::GetOffer(GEMS)->num);
    EXPECT_NEAR(drawn[0], 500, 70);
    EXPECT_EQ(drawn[1], 0);

    ShopData::data->gemOffers = {{GEMS, 1, 0}};
    // When the weights add up to nothing, there is no offer to return and callers get a null
    // pointer.
    EXPECT_EQ(ShopData::GetOffer(GEMS), nullptr);
}

TEST_F(Skins, OnlyAnOwnedSkinIsWornAndItIsPaidForOnce) {
    const UnitType kind = UnitType::VORIDADA;
    EXPECT_EQ(SkinData::GetCurrentSkin(kind).GetType(), "default");
    // Addresses are compared, so this has to be the one shared object that stands for no skin, not
    // a copy of it.
    EXPECT_EQ(&SkinData::GetCurrentSkin(UnitType::GIANT), &SkinData::None());
    EXPECT_FALSE(SkinData::Purchase(kind, "voridadaFrost", false));
    EXPECT_FALSE(SkinData::SetSkin(kind, "voridadaFrost", true));

    GiveGems(1000);
    EXPECT_TRUE(SkinData::Purchase(kind, "voridadaFrost", false));
    // Buying an owned skin again reports success but takes no gems, as the balance below shows by
    // missing the cost only once.
    EXPECT_TRUE(SkinData::Purchase(kind, "voridadaFrost", false));
    EXPECT_TRUE(SkinData::SetSkin(kind, "voridadaFrost", true));
    EXPECT_EQ(SkinData::GetCurrentSkin(kind).GetType(), "frost");
    EXPECT_EQ(ShopData::gems, 1000 - SkinData::GetCurrentSkin(kind).cost);
}

TEST_F(Skins, AttachmentsFollowTheUpgradeLevel) {
    using Unit = Brindak::Skin::SkinableUnit;
    EXPECT_EQ(SkinData::GetAttachment(Unit::MINER, "minerLeaf", "bag", 1), "leaf/bag1");
    // A level beyond the skin's last picture falls back to that one, so level 5 gives the third
    // pick.
    EXPECT_EQ(SkinData::GetAttachment(Unit::MINER, "minerLeaf", "weapon", 5), "leaf/pick3");
    EXPECT_EQ(SkinData::GetAttachment(Unit::MINER, "minerLeaf", "helm", 1), "");
    EXPECT_EQ(SkinData::GetAttachment(Unit::MINER, "minerLeaf", "cape", 1), std::nullopt);
    // The skin belongs to the miner, so asking for it on another unit gives no answer at all.
    EXPECT_EQ(SkinData::GetAttachment(Unit::GIANT, "minerLeaf", "weapon", 1), std::nullopt);
}

TEST_F(Chests, TwentyStarsBecomeAChestToCollect) {
    // The count runs 18, then 21 which becomes a chest and 1, then 19, then 20 which becomes a
    // second chest and 0.
    for (int stars : {18, 3, 18, 1}) LootBoxData::AwardStars(stars);
    EXPECT_EQ(LootBoxData::GetCurrentStars(), 0);
    LootBoxData::CollectStarChests();
    // The second call finds nothing left to collect, so the inventory must still hold 2.
    LootBoxData::CollectStarChests();
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), 2);
    EXPECT_THAT(Events(), HasSubstr(R"("chests":2)"));
}

TEST_F(Chests, HoldFourDifferentRewardsAndNeverOneThatCostsNothing) {
    ShopData::Load();
    ShopData::ItemData& unpriced = ShopData::data->items.front();
    // An item without a price must not turn up as a reward. Setting it on the first item gives the
    // loop below a name to look for.
    unpriced.cost = 0;
    std::set<LootBoxItem::LootType> types;
    for (int i = 0; i < 200; ++i) {
        std::set<std::string> rewards;
        for (const LootBoxItem& reward : LootBoxData::LootBox().items) {
            rewards.insert(reward.ToString());
            types.insert(reward.lootType);
            EXPECT_THAT(reward.ToString(), Not(::testing::AnyOf(HasSubstr(EnumName(unpriced.item)),
                                                                HasSubstr("BASIC_LOOT_BOX"), HasSubstr("Default"))));
        }
        // Rewards are gathered in a set by their text, so a duplicate within one chest would make
        // it smaller than 4.
        EXPECT_EQ(rewards.size(), 4u);
    }
    // The 800 rewards drawn have to include all three types.
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(LootBoxItem::GemCostToRarity(1200), 2);
}

TEST_F(Chests, ASkinThatIsOwnedAlreadyTurnsIntoItsPrice) {
    // Init fills the list, so it has to run before the last entry is taken. That entry is a skin.
    LootBoxItem::Init();
    const LootBoxItem& reward = LootBoxItem::items.back();
    EXPECT_TRUE(reward.GiveToUser(nullptr));
    EXPECT_TRUE(SkinData::IsPurchased(reward.skin));
    EXPECT_EQ(ShopData::gems, 0);
    // The second gift returns false because the skin is already owned, and pays its cost in gems
    // instead.
    EXPECT_FALSE(reward.GiveToUser(nullptr));
    EXPECT_EQ(ShopData::gems, reward.skin->cost);
}

}  // namespace
}  // namespace game
