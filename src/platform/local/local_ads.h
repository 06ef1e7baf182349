#pragma once

#include "platform/ads_service.h"

namespace platform {

/// Fills the rewarded placement, and those that the settings name, with the interlude.
class LocalAds : public AdsService {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, Callback done) override;

private:
    bool isInitialized = false;
};

}  // namespace platform
