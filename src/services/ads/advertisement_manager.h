#pragma once

#include <string>

#include "platform/ads_service.h"

namespace game {

using platform::ShowResult;

/// The ads service, by placement. Whoever grants a reward grants it only for `ShowResult::Finished`.
class AdvertisementManager {
public:
    static constexpr const char* REWARDED_PLACEMENT = platform::AdsService::REWARDED_PLACEMENT;

    /// Starts the service, once in a run.
    static void Init();
    static bool IsReady(const std::string& addType);
    /// `callback` runs once, in a later frame; the scene may have changed by then, so it captures only handles.
    static void ShowAd(const std::string& addType, platform::AdsService::Callback callback);

private:
    static inline bool hasInit = false;
};

}  // namespace game
