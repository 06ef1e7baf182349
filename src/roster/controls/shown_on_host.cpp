/*
 * Compares the wanted kind of host with the actual one once, at creation, and deactivates the
 * object if they differ.
 */
#include "roster/controls/shown_on_host.h"

#include "engine/content/schema.h"
#include "platform/host.h"

namespace game {

ENGINE_REGISTER(ShownOnHost);

void ShownOnHost::Describe(Schema<ShownOnHost>& schema) {
    schema.Field("touch", &ShownOnHost::touch);
}

void ShownOnHost::OnCreate() {
    if (touch != platform::Host::isTouch) GetObject().SetActive(false);
}

}  // namespace game
