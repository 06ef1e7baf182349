/*
 * Hides an object after a delay, which begins only when StartTimer launches the routine.
 */
#include "match/presentation/set_in_active_after_time_on_demand.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(SetInActiveAfterTimeOnDemand);

void SetInActiveAfterTimeOnDemand::Describe(Schema<SetInActiveAfterTimeOnDemand>& schema) {
    schema.Field("secondsToWait", &SetInActiveAfterTimeOnDemand::secondsToWait).AtLeast(0);
}

void SetInActiveAfterTimeOnDemand::StartTimer() {
    StartRoutine(DeactivateLater());
}

// The routine gives up control during the wait, so the game runs on until the object is
// deactivated.
Routine SetInActiveAfterTimeOnDemand::DeactivateLater() {
    co_await WaitSeconds(secondsToWait);
    GetObject().SetActive(false);
}

}  // namespace game
