#pragma once

#include "common/prelude.h"

namespace game {

/// Shows a full-screen ad when its scene opens straight after a campaign match or an endless night.
class ShowForcedAd : public Behaviour {
public:
    /// Vetoes the next forced ad.
    static inline bool justDoubledGemsSoProbablyShouldNotShowAForcedAd = false;

protected:
    void OnStart() override;
};

/// The same after a match of a tournament that goes on or has been won.
class ShowTournamentAd : public Behaviour {
protected:
    void OnStart() override;
};

/// One installation in ten is in the ad test group.
class ABTestGroup {
public:
    static bool IsInAdTestGroup();
};

}  // namespace game
