#include "platform/platform.h"

#include "engine/core/paths.h"
#include "engine/net/http.h"
#include "platform/host.h"
#include "platform/local/analytics_file.h"
#include "platform/local/local_activity.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_games.h"
#include "platform/local/tuning_file.h"
#include "platform/settings.h"

namespace platform {

void Platform::Start() {
    // Comes first, so that the settings are in place before any service is constructed.
    Settings::Load();
    const std::filesystem::path& folder = engine::Paths::data;
    // The activity stays null without a publisher, so its users must test for it.
    services = {.activity = Host::hasPublisher ? std::make_shared<LocalActivity>() : nullptr,
                .ads = std::make_shared<LocalAds>(),
                .analytics = std::make_shared<AnalyticsFile>(folder / "analytics.jsonl"),
                .games = std::make_shared<LocalGames>(folder / "games_profile.json"),
                .tuning = std::make_shared<TuningFile>(folder / "tuning.json")};
}

void Platform::Stop() {
    // HTTP stops while the services still exist, so none is released under a request in progress.
    // Afterwards the accessors would dereference null.
    engine::Http::Shutdown();
    services = {};
}

}  // namespace platform
