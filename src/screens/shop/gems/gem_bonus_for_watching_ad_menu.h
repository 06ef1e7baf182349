#pragma once

#include "common/prelude.h"

namespace game {

/// The win screen's button that doubles the match's gems for a video.
class GemBonusForWatchingAdMenu : public Behaviour {
public:
    static void Describe(Schema<GemBonusForWatchingAdMenu>& schema);

    void WatchAd();

protected:
    void OnStart() override;
};

}  // namespace game
