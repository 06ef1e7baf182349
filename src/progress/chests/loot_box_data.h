#pragma once

#include "progress/shop/shop_data.h"
#include "progress/shop/skin.h"

namespace game {

/// Turns won matches into stars, stars into chests, and chests into rewards.
class LootBoxData {
public:
    static constexpr int CHEST_UNLOCK_WITH_STARS_AMOUNT = 20;
    static constexpr int STARS_FOR_CAMPAIGN = 3;
    static constexpr int STARS_FOR_COMPLETING_CAMPAIGN = 5;
    static constexpr int STARS_FOR_ENDLESS_DEADS = 1;
    static constexpr int STARS_FOR_TOURNAMNET = 3;
    static constexpr int STARS_FOR_WINNING_TOURNAMNET = 5;

    struct LootBoxSaveData {
        /// Stars towards the next chest.
        int lootBoxUnlockWithStars = 0;
        int lootBoxesToCollect = 0;
    };

    /// One reward.
    struct LootBoxItem {
        ENGINE_MEMBER_ENUM(LootType, GEM, ITEM, SKIN);

        LootType lootType = LootType::GEM;
        int amount = 1;
        /// The weight in a draw.
        int rarity = 1;
        ShopData::Item itemType{};
        Ref<Brindak::Skin> skin{};

        /// Every reward there is; built once.
        static std::vector<LootBoxItem> items;
        static inline int totalRarity = 0;
        static inline bool isInit = false;

        static void Init();
        /// The cheaper a reward, the likelier; what costs nothing is never drawn.
        static int GemCostToRarity(int gemCost);
        /// Draws one entry of the table.
        static const LootBoxItem& GenerateItem();
        /// Logs how often each reward came up in a hundred chests.
        static void TestLootBoxes();

        /// False for a skin that the player has already: its price flies from `origin` as gems instead.
        bool GiveToUser(Object* origin) const;
        std::string ToString() const;
        bool operator==(const LootBoxItem&) const = default;
    };

    /// The contents of one chest, drawn when it is made.
    struct LootBox {
        static constexpr int NUM_ITEMS = 4;

        LootBox();
        std::vector<LootBoxItem> items;
    };

    static LootBoxSaveData lootBoxSaveData;
    static inline bool isLoaded = false;

    /// Only the first call does anything. It also gives the rewards of a chest that the last run left half opened.
    static void Load();
    static void Save();

    /// Shows the stars arriving, and turns twenty of them into a chest to collect.
    static void AwardStars(int amount);
    static int GetCurrentStars();
    static int GetNumberOfStarChestsToCollect();
    /// Those in the inventory.
    static int ChestsOwned();
    /// Moves the chests earned with stars into the inventory.
    static void CollectStarChests();

    /// Opens a chest of the inventory. Without one it returns false and offers a video, which opens one if watched.
    static bool OpenLootBox();
    static void GenerateAndDisplayOpeningLootBox();
};

}  // namespace game
