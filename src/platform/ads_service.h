#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

/// Shows ads by the name of their placement.
class AdsService {
public:
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideoZone";
    using Callback = std::function<void(ShowResult)>;

    virtual ~AdsService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// `done` runs once, at the top of a later frame.
    virtual void Show(const std::string& placement, Callback done) = 0;
};

}  // namespace platform
