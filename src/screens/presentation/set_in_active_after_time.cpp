/*
 * Counts down from secondsToWait, refilled at each enabling, then deactivates its object; a wait
 * of 0 hides it on its first frame.
 */
#include "screens/presentation/set_in_active_after_time.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(SetInActiveAfterTime);

void SetInActiveAfterTime::Describe(Schema<SetInActiveAfterTime>& schema) {
    schema.Field("secondsToWait", &SetInActiveAfterTime::secondsToWait).AtLeast(0);
}

void SetInActiveAfterTime::OnFrame() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) GetObject().SetActive(false);
}

}  // namespace game
