#pragma once

#include "common/prelude.h"

namespace game {

/// Deactivates its object some time after it is told to.
class SetInActiveAfterTimeOnDemand : public Behaviour {
public:
    static void Describe(Schema<SetInActiveAfterTimeOnDemand>& schema);

    float secondsToWait = 0;

    void StartTimer();

private:
    Routine DeactivateLater();
};

}  // namespace game
