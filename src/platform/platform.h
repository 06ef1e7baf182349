#pragma once

#include <memory>

#include "platform/ads_service.h"
#include "platform/analytics_service.h"
#include "platform/games_service.h"
#include "platform/publisher_activity.h"
#include "platform/tuning_service.h"

namespace platform {

/// The stand-ins for the outside services, alive from after the engine starts until after its objects are gone.
class Platform {
public:
    struct Services {
        /// None on a host without a publisher.
        std::shared_ptr<PublisherActivity> activity;
        std::shared_ptr<AdsService> ads;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<GamesService> games;
        std::shared_ptr<TuningService> tuning;
    };

    /// Reads the settings and brings the stand-ins up.
    static void Start();
    static void Stop();

    static AdsService& Ads() { return *services.ads; }
    static AnalyticsService& Analytics() { return *services.analytics; }
    static GamesService& Games() { return *services.games; }
    static TuningService& Tuning() { return *services.tuning; }

    /// What `Start` brought up; any of them may be replaced before the first scene opens.
    static inline Services services;
};

}  // namespace platform
