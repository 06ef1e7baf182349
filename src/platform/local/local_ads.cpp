/*
 * Shows the interlude in place of an ad, and reports its end as Finished or Skipped, or Failed
 * when it could not be shown.
 */
#include "platform/local/local_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/panels/interlude.h"
#include "platform/settings.h"

namespace platform {

void LocalAds::Initialize(const std::string& gameId, bool testMode) {
    engine::Log::Debug("Ads service started for game {}{}", gameId, testMode ? " in test mode" : "");
    isInitialized = true;
}

bool LocalAds::IsReady(const std::string& placement) const {
    return isInitialized &&
           (placement == REWARDED_PLACEMENT || std::ranges::count(Settings::Get().ads.readyPlacements, placement) > 0);
}

void LocalAds::Show(const std::string& placement, Callback done) {
    const auto answer = [done = std::move(done)](ShowResult result) {
        // Posting keeps the callback from running inside Show, even when the placement is not
        // ready.
        if (done) engine::Scene::Post([done, result] { done(result); });
    };
    const auto ended = [answer](bool wasWatched) { answer(wasWatched ? ShowResult::Finished : ShowResult::Skipped); };
    // The order matters: a placement that is not ready answers Failed without opening the
    // interlude.
    if (!IsReady(placement) || !Interlude::Show(placement == REWARDED_PLACEMENT, ended)) answer(ShowResult::Failed);
}

}  // namespace platform
