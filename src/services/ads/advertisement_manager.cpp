/*
 * Wraps the platform's ads service by placement: Init starts it, IsReady tells whether an ad can
 * be shown, and ShowAd hands the outcome to the callback.
 */
#include "services/ads/advertisement_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace game {

using engine::Log;
using platform::Platform;

void AdvertisementManager::Init() {
    Log::Debug("Attempt to init ads");
    if (hasInit) return;
    if (Platform::Ads().IsSupported()) {
        Log::Debug("Init ads for android");
        Platform::Ads().Initialize(platform::Settings::Get().ads.gameId, /*testMode=*/false);
    } else {
        Log::Debug("Platform not supported");
    }
    // Set on an unsupported platform too, so later calls return early there as well.
    hasInit = true;
}

bool AdvertisementManager::IsReady(const std::string& addType) {
    // Readiness is asked only once the service is initialized.
    return Platform::Ads().IsInitialized() && Platform::Ads().IsReady(addType);
}

void AdvertisementManager::ShowAd(const std::string& addType, platform::AdsService::Callback callback) {
    Platform::Ads().Show(addType, std::move(callback));
}

}  // namespace game
