#pragma once

#include "services/ads/advertisement_manager.h"

namespace game {

/// The ads service's rewarded video, which pays for the shop's gems and offers and for the doubled win reward.
struct RewardedVideo {
    static bool IsReady() { return AdvertisementManager::IsReady(AdvertisementManager::REWARDED_PLACEMENT); }

    /// Does nothing when none is ready. `ended` runs in a later frame, and is told whether it was watched to its end.
    static void Show(std::function<void(bool isFinished)> ended) {
        if (!IsReady()) return;
        AdvertisementManager::ShowAd(
            AdvertisementManager::REWARDED_PLACEMENT,
            [ended = std::move(ended)](ShowResult result) { ended(result == ShowResult::Finished); });
    }
};

}  // namespace game
