/*
 * Turns changes of the enabled flag and of the object's activity into hook calls, comparing the
 * wanted state with the recorded one so that a repeated Refresh calls nothing twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (object->IsActive() && !isCreated) {
        // Set before the hook, so that a Refresh from inside OnCreate does not create it again.
        isCreated = true;
        World::OnCreated(*this);
        World::Guarded(*this, [this] { OnCreate(); });
    }
    const bool shouldRun = isEnabled && object->IsActive();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (shouldRun) World::OnEnabled(*this);
    World::Guarded(*this, [this, shouldRun] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace engine
