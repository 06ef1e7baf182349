#pragma once

#include "progress/shop/shop_data.h"

namespace game {

/// A face-down offer, which the player turns over and may take for a video.
class OfferCard : public Behaviour {
public:
    static void Describe(Schema<OfferCard>& schema);

    /// An entry of the catalogue, or none.
    const ShopData::Offer* offer = nullptr;
    Ref<Object> preReveal, postReveal;
    /// Shows gems unless the offer is of an item.
    Ref<Image> itemPreview;
    Ref<Text> description;
    /// Goes after one video, however that ends.
    Ref<Object> offerWall;

    void Reveal();
    void WatchAd();

protected:
    void OnStart() override;
};

/// Deals offers of items to its first three cards, and then one of gems to any card.
class OfferWall : public Behaviour {
public:
    static void Describe(Schema<OfferWall>& schema);
    void Check(Problems& problems) const override;

    std::vector<Ref<OfferCard>> offerCards;
    Ref<Object> offerPanel;

    void Close() { GetObject().DestroyNow(); }

protected:
    void OnStart() override;
};

}  // namespace game
