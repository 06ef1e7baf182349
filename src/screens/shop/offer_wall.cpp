/*
 * Deals offers to face-down cards, turns them over on request and pays one out after a rewarded
 * video. `OfferWall::OnStart` hands the cards pointers to their offers, `Reveal` shows what a card
 * holds, and `WatchAd` grants it. The wall is destroyed once the video has ended, so one wall pays
 * out at the end of a video and then is gone.
 */
#include "screens/shop/offer_wall.h"

#include <fmt/ranges.h>

#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/shop/rewarded_video.h"

namespace game {
namespace {

using OfferType = ShopData::OfferType;

constexpr std::size_t ITEM_OFFERS = 3;

// Valid only for an offer that really is an `ItemOffer`: the cast checks nothing, so both callers
// look at the type first.
ShopData::Item ItemOf(const ShopData::Offer& offer) {
    return static_cast<const ShopData::ItemOffer&>(offer).item;
}

void Grant(const ShopData::Offer& offer) {
    if (offer.type == OfferType::GEMS) return ShopData::GiveGems(offer.num, GameEvent::NONE, true, "Gems");
    // An offer of 3 makes three grants of one item, not one grant of three. Zero or less grants
    // nothing.
    for (int i = 0; i < offer.num; ++i) ShopData::GiveItem(ItemOf(offer), 1, true);
}

}  // namespace

ENGINE_REGISTER(OfferCard);
ENGINE_REGISTER(OfferWall);

void OfferCard::Describe(Schema<OfferCard>& schema) {
    schema.Field("preReveal", &OfferCard::preReveal)
        .Field("postReveal", &OfferCard::postReveal)
        .Field("itemPreview", &OfferCard::itemPreview)
        .Field("description", &OfferCard::description)
        .Field("offerWall", &OfferCard::offerWall)
        .Operation("Reveal", &OfferCard::Reveal)
        .Operation("WatchAd", &OfferCard::WatchAd);
}

void OfferCard::OnStart() {
    preReveal->SetActive(true);
    postReveal->SetActive(false);
}

void OfferCard::Reveal() {
    // A card that was dealt nothing stays face down.
    if (!offer) return;
    description->SetText(fmt::format("{}x", offer->num));
    if (offer->type == OfferType::ITEMS) itemPreview->sprite = ShopData::GetItemData(ItemOf(*offer))->image;
    preReveal->SetActive(false);
    postReveal->SetActive(true);
}

void OfferCard::WatchAd() {
    // The callback runs in a later frame, so it holds the offer and the wall themselves and does
    // not reach through the card.
    RewardedVideo::Show([promised = offer, wall = offerWall](bool isFinished) {
        Log::Debug("Ad finished so give them what we promissed");
        if (isFinished && promised) Grant(*promised);
        if (wall) wall->DestroyNow();
    });
}

void OfferWall::Describe(Schema<OfferWall>& schema) {
    schema.Field("offerCards", &OfferWall::offerCards)
        .Field("offerPanel", &OfferWall::offerPanel)
        .Operation("Close", &OfferWall::Close);
}

void OfferWall::Check(Problems& problems) const {
    problems.Require(offerCards.size() >= ITEM_OFFERS, "an offer wall has at least three cards");
    // Only the cards that it deals to are ever turned over.
    Problem problem{.field = "offerCards", .detail = "each card is dealt one offer: "};
    bool isWrong = false;
    for (const OfferCard* card : GetObject().GetComponentsInChildren<OfferCard>(Search::ALL)) {
        // A card under the wall should be listed exactly once. One that is left out "is never
        // dealt one", one listed twice "is dealt 2", and all such cards share a single problem,
        // parted by semicolons.
        const auto count = std::ranges::count(offerCards, card);
        if (count == 1) continue;
        problem.Say(isWrong ? "; " : "").Name(card->GetObject().Path());
        problem.Say(count == 0 ? " is never dealt one" : fmt::format(" is dealt {}", count));
        isWrong = true;
    }
    if (isWrong) problems.Add(std::move(problem));
}

void OfferWall::OnStart() {
    offerPanel->SetActive(false);
    for (std::size_t i = 0; i < ITEM_OFFERS; ++i) offerCards.at(i)->offer = ShopData::GetOffer(OfferType::ITEMS);
    // Picked after the items are dealt, so the gems replace whatever the card held. With three
    // cards, two keep items and one has gems.
    OfferCard& lucky = *Random().Pick(offerCards);
    lucky.offer = ShopData::GetOffer(OfferType::GEMS);
}

}  // namespace game
