#pragma once

#include "common/prelude.h"

namespace game {

/// The shop's panel of gems and packs. At most five videos for gems can be started in any hour.
class GemShop : public Behaviour {
public:
    static void Describe(Schema<GemShop>& schema);
    /// Lays out the offer of a video, and the longest waits for the next.
    void Check(Problems& problems) const override;

    Ref<Object> watchAdCard;
    Ref<Text> watchAdText;
    /// The merchandise button.
    Ref<Object> amazonStore;

    void WatchAdToEarnGems();
    void OpenMerchandiseShop();

    /// Negative when the clock has been set back.
    static int GetSecondsSince5AdsAgo();
    static void StoreAdWatchTime();
    /// Whole minutes, or seconds below one minute, in the language of that code.
    static std::string FormatTime(int seconds, std::string_view language);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
};

/// A pack of the catalogue, granted after one of the publisher's videos.
class PurchaseGemsCard : public Behaviour {
public:
    static void Describe(Schema<PurchaseGemsCard>& schema);
    /// Lays out its title where the purchase names it.
    void Check(Problems& problems) const override;

    std::string sku, title;
    const Sprite* itemSprite = nullptr;
    Ref<Text> transactionName;
    Ref<Image> ItemImage;
    /// Closed after a grant.
    Ref<Object> gemStore;

    void Purchase();

protected:
    void OnStart() override;
};

}  // namespace game
