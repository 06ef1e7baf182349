#pragma once

#include <array>
#include <map>
#include <optional>

#include "common/prelude.h"
#include "services/analytics/game_event.h"

namespace game {

/// The player's gems and items, and the shop's catalogue.
class ShopData : public Component {
public:
    ENGINE_MEMBER_ENUM(Item, MINER_GOLD_RUSH, ZUDIREDUVE_RAGE, DERODARE_RAIN, VORIDADA_MADNESS, SPAWN_RIDUD,
                       STATUE_TURRET, GOLDEN_VORIDADA, THE_ELITE, THE_ANCIENT_GIANT, BASIC_LOOT_BOX);
    ENGINE_MEMBER_ENUM(OfferType, GEMS, ITEMS);

    struct ItemData {
        static void Describe(Schema<ItemData>& schema);

        Item item{};
        int cost = 0;
        /// Terms that are their own English texts.
        std::string title, description;
        const Sprite* image = nullptr;
        bool showEvenIfHaveNone = false;
        bool isInGameSpell = true;
    };

    struct Offer {
        static void Describe(Schema<Offer>& schema);

        OfferType type = OfferType::GEMS;
        int num = 0;
        int chanceMultiplier = 0;
    };

    /// Every offer of the type `ITEMS` is one of these.
    struct ItemOffer : Offer {
        static void Describe(Schema<ItemOffer>& schema);

        Item item{};
    };

    struct ItemPackData {
        static void Describe(Schema<ItemPackData>& schema);

        Item item{};
        int count = 0;
    };

    /// A pack that the shop grants.
    struct InAppPurchaseData {
        static void Describe(Schema<InAppPurchaseData>& schema);

        std::string sku, name;
        int gems = 0;
        bool disableAds = false;
        int chests = 0;
        std::vector<ItemPackData> itemPackData;
    };

    /// A reward to be claimed from the reward service.
    struct OmbrelItemToRedeem {
        std::string email, transactionId, itemId;
        bool hasBeenRedeemed = false;
    };

    static constexpr std::array shopOrder{Item::MINER_GOLD_RUSH,  Item::ZUDIREDUVE_RAGE, Item::DERODARE_RAIN,
                                          Item::VORIDADA_MADNESS, Item::STATUE_TURRET,   Item::SPAWN_RIDUD,
                                          Item::GOLDEN_VORIDADA,  Item::THE_ELITE,       Item::THE_ANCIENT_GIANT,
                                          Item::BASIC_LOOT_BOX};

    static inline int gems = 0;
    /// What the counters show: it lags behind `gems` while the gems of a reward are flying.
    static inline float gemsToDisplay = 0;
    static inline bool hasDisabledAds = false;
    /// Counts by item name.
    static inline std::map<std::string, int, std::less<>> inventory;
    static std::optional<OmbrelItemToRedeem> ombrelItemToRedeem;
    static inline bool isLoaded = false;
    static inline Ref<ShopData> data;

    int minGemsPerLevel = 2;
    int maxGemsPerFinishedLevel = 10;
    int gemsForWatchingAd = 10;
    std::vector<ItemData> items;
    std::vector<Offer> gemOffers;
    std::vector<ItemOffer> itemOffers;
    std::vector<InAppPurchaseData> inAppPurchaseData;

    /// An item by its name, as an action names it.
    static const NeededName::Kind ITEM;

    static void Describe(Schema<ShopData>& schema);
    void Check(Problems& problems) const override;

    /// Only the first call does anything.
    static void Load();
    /// Writes nothing before the first load.
    static void Save();

    /// Flying gems start from `origin`, if given.
    static void GiveGems(int amount, GameEvent googlePlayEvent, bool hasAnimation,
                         const std::string& analyticsEventName, Object* origin = nullptr);
    static void SpendGems(int amount);
    /// Draws, gives and shows the gems of a won match. The amount depends on neither argument.
    static int GenerateGems(float levelFinishTime, int difficulty);

    static void GiveItem(Item item, int count, bool hasAnimation);
    /// With too few gems it opens the gem shop instead.
    static void BuyItem(Item item, bool isFree = false);
    void BuyItemButton(const std::string& itemName);
    /// Takes one from the inventory; false when there is none.
    static bool ConsumeItem(Item item);
    /// Does not load.
    static int GetNumberOfItemInInventory(Item item);

    static const ItemData* GetItemData(Item item);
    /// Draws an offer by weight; none when nothing has any.
    static const Offer* GetOffer(OfferType offerType);
    static const InAppPurchaseData* GetPurchaseData(std::string_view sku);

    static void OmbrelRedeemItem(const std::string& itemId, const std::string& transactionId);
    static void OmbrelSetEmail(const std::string& email);
    /// Sends the pending redemption to the reward service; it stays pending unless the service confirms it.
    static Routine ObrelRequest();
    static void OmbrelFinalizeRequest();
};

}  // namespace game
