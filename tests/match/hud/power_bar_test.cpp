/*
 * Casts every listed power from the open bar in one running match, and checks that each becomes
 * active, costs one item and adds the right number of units. The stock is filled before the match
 * starts. Since the casts follow each other closely, their effects overlap, and the end of the
 * test waits until all have run out.
 */
#include "battle/powers/spell.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;
using Item = ShopData::Item;

class PowerBarTest : public BattleTest {
protected:
    /// A match with the bar open, and with the units that the boosts need.
    void OpenBar() {
        StartMatch(R"({"friendlyTeam": {"startingUnits": ["MINER", "ZUDIREDUVE", "VORIDADA"]}})");
        ASSERT_TRUE(Click("HudInventory.OnToggle"));
        RunSeconds(0.5f);
    }

    bool Use(Item item) { return Click("HudInventory.UseItem", std::string(EnumName(item))); }
    static int Stock(Item item) { return ShopData::GetNumberOfItemInInventory(item); }
};

TEST_F(PowerBarTest, EachOfTheNineCardsCastsItsPowerFromStock) {
    const struct {
        Item item;
        // How many units the cast adds to the army at once, with 0 for a power that adds none.
        int summoned;
    } cases[] = {{Item::MINER_GOLD_RUSH, 0},  {Item::ZUDIREDUVE_RAGE, 0}, {Item::DERODARE_RAIN, 0},
                 {Item::VORIDADA_MADNESS, 0}, {Item::SPAWN_RIDUD, 1},     {Item::STATUE_TURRET, 0},
                 {Item::GOLDEN_VORIDADA, 1},  {Item::THE_ELITE, 8},       {Item::THE_ANCIENT_GIANT, 1}};
    for (const auto& [item, summoned] : cases) ShopData::GiveItem(item, 1, false);
    OpenBar();
    for (const auto& [item, summoned] : cases) {
        SCOPED_TRACE(EnumName(item));
        // Stock and army are read anew for each card, because earlier casts have already enlarged
        // the army.
        const int stock = Stock(item);
        const auto army = std::ssize(Player().units);
        ASSERT_TRUE(Use(item));
        RunFrames(2);
        EXPECT_TRUE(Player().IsSpellActive(item));
        EXPECT_EQ(Stock(item), stock - 1);
        EXPECT_EQ(std::ssize(Player().units), army + summoned);
    }
    EXPECT_TRUE(Computer().spells.empty());
    EXPECT_TRUE(RunUntil([] { return Player().spells.empty(); }, 120));
}

}  // namespace
}  // namespace game
