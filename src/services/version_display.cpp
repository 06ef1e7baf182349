/*
 * Puts the version into the object's label when it starts, provided that the scene tracker is
 * already there; without a label it does nothing.
 */
#include "services/version_display.h"

#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "platform/host.h"
#include "services/analytics/google_analytics_brindak.h"

namespace game {

ENGINE_REGISTER(VersionDisplay);

void VersionDisplay::OnStart() {
    if (!GoogleAnalyticsBrindak::instance) return GetObject().DestroyNow();
    if (Text* label = GetComponentInChildren<Text>()) label->SetText(std::string("v ") + platform::Host::version);
}

}  // namespace game
