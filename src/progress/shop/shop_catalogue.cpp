/*
 * Binds the shop's prices, offers and packs to their content fields, checks them and answers
 * lookups in them. The Describe functions tie members to field names and limit single values;
 * Check then tests the rules that span several entries. Each lookup calls Load first, because the
 * shared `data` is set there, and returns a pointer into that catalogue's lists rather than a
 * copy. A search without a match gives null, and offers are drawn at random by weight.
 */
#include <set>

#include "engine/content/schema.h"
#include "progress/catalogue.h"
#include "progress/shop/shop_data.h"

namespace game {
namespace {

// A template, because gem offers and item offers sit in vectors of different element types. An
// item offer comes back as a pointer to its Offer base, and its `type` tells the caller whether it
// may be cast back to ItemOffer.
template <class OfferList>
const ShopData::Offer* DrawOffer(const OfferList& offers) {
    // The multipliers are relative weights, not percentages: 3 and 1 add up to 4, and the number
    // drawn against that total picks the entry.
    int total = 0;
    for (const ShopData::Offer& offer : offers) total += offer.chanceMultiplier;
    return EntryAtWeight(offers, &ShopData::Offer::chanceMultiplier, Random().Range(0, total));
}

template <class OfferList>
void CheckOffers(Problems& problems, const OfferList& offers, ShopData::OfferType type, std::string_view field) {
    int total = 0;
    for (const ShopData::Offer& offer : offers) {
        // Callers tell an ItemOffer from a plain Offer by `type` alone, so a wrong value here
        // would make a cast invalid.
        problems.Require(offer.type == type, "an offer stands in the list of the other type");
        total += offer.chanceMultiplier;
    }
    // An empty list passes, since NotEmpty in ShopData::Describe covers that case. Single zeros
    // are fine: 0 and 2 pass, 0 and 0 do not.
    problems.Require(offers.empty() || total > 0,
                     fmt::format("{}: the chanceMultiplier of every offer is 0, so none can be drawn", field));
}

}  // namespace

ENGINE_REGISTER(ShopData);

// Accepts the same names that BuyItemButton can convert, so the argument of a button's action can
// be tested against the enum.
const NeededName::Kind ShopData::ITEM{"item",
                                      [](std::string_view name) { return EnumFromName<Item>(name).has_value(); }};

void ShopData::ItemData::Describe(Schema<ItemData>& schema) {
    schema.Field("item", &ItemData::item)
        .Field("cost", &ItemData::cost)
        .Above(0)
        .Term("title", &ItemData::title)
        .Term("description", &ItemData::description)
        .Field("image", &ItemData::image)
        .Field("showEvenIfHaveNone", &ItemData::showEvenIfHaveNone)
        .Field("isInGameSpell", &ItemData::isInGameSpell);
}

void ShopData::Offer::Describe(Schema<Offer>& schema) {
    schema.Field("type", &Offer::type)
        .Field("num", &Offer::num)
        .Above(0)
        .Field("chanceMultiplier", &Offer::chanceMultiplier)
        .AtLeast(0);
}

void ShopData::ItemOffer::Describe(Schema<ItemOffer>& schema) {
    // Extends brings in the fields of Offer together with their limits, so an item offer adds just
    // its item.
    schema.Extends<Offer>().Field("item", &ItemOffer::item);
}

void ShopData::ItemPackData::Describe(Schema<ItemPackData>& schema) {
    schema.Field("item", &ItemPackData::item).Field("count", &ItemPackData::count).AtLeast(0);
}

void ShopData::InAppPurchaseData::Describe(Schema<InAppPurchaseData>& schema) {
    schema.Field("sku", &InAppPurchaseData::sku)
        .Term("name", &InAppPurchaseData::name)
        .Field("gems", &InAppPurchaseData::gems)
        .AtLeast(0)
        .Field("disableAds", &InAppPurchaseData::disableAds)
        .Field("chests", &InAppPurchaseData::chests)
        .AtLeast(0)
        .Field("itemPackData", &InAppPurchaseData::itemPackData);
}

void ShopData::Describe(Schema<ShopData>& schema) {
    schema.Field("minGemsPerLevel", &ShopData::minGemsPerLevel)
        .AtLeast(0)
        .Field("maxGemsPerFinishedLevel", &ShopData::maxGemsPerFinishedLevel)
        .AtLeast(0)
        .Field("gemsForWatchingAd", &ShopData::gemsForWatchingAd)
        .AtLeast(0)
        .Field("items", &ShopData::items)
        .Field("gemOffers", &ShopData::gemOffers)
        .NotEmpty()
        .Field("itemOffers", &ShopData::itemOffers)
        .NotEmpty()
        .Field("inAppPurchaseData", &ShopData::inAppPurchaseData)
        .Operation("BuyItemButton", &ShopData::BuyItemButton, ITEM);
}

void ShopData::Check(Problems& problems) const {
    for (Item item : shopOrder) {
        // Exactly one: a count of 0 means a missing entry, for which GetItemData would give null,
        // and with 2 the second would be hidden behind the first.
        problems.Require(std::ranges::count(items, item, &ItemData::item) == 1, EnumName(item) + " needs one entry");
    }
    for (const ItemData& entry : items) {
        problems.Require(entry.image != nullptr, EnumName(entry.item) + " needs an image");
    }
    // GenerateGems clamps between these two, so they must not cross. Equal values are allowed and
    // give a fixed amount.
    problems.Require(minGemsPerLevel <= maxGemsPerFinishedLevel, "the range of gems for a match is empty");
    CheckOffers(problems, gemOffers, OfferType::GEMS, "gemOffers");
    CheckOffers(problems, itemOffers, OfferType::ITEMS, "itemOffers");

    std::set<std::string> skus;
    for (const InAppPurchaseData& pack : inAppPurchaseData) {
        // The insertion fails for a sku already in the set. GetPurchaseData stops at the first
        // match, so a second pack of that name could not be reached.
        problems.Require(skus.insert(pack.sku).second, "two packs are called " + pack.sku);
    }
}

const ShopData::ItemData* ShopData::GetItemData(Item item) {
    Load();
    const auto found = std::ranges::find(data->items, item, &ItemData::item);
    return found == data->items.end() ? nullptr : &*found;
}

const ShopData::Offer* ShopData::GetOffer(OfferType offerType) {
    Load();
    // The two lists have different types, so each branch instantiates its own DrawOffer; both
    // return the common base pointer.
    return offerType == OfferType::ITEMS ? DrawOffer(data->itemOffers) : DrawOffer(data->gemOffers);
}

const ShopData::InAppPurchaseData* ShopData::GetPurchaseData(std::string_view sku) {
    Load();
    Log::Debug("Look for purchase data for: {}", sku);
    const auto found = std::ranges::find(data->inAppPurchaseData, sku, &InAppPurchaseData::sku);
    if (found == data->inAppPurchaseData.end()) return nullptr;
    Log::Debug("Found purchase data");
    return &*found;
}

}  // namespace game
