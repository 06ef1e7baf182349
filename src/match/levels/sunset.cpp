/*
 * Hangs a copy of a template on the main camera and lowers it as progress grows. Begin must come
 * before Sink, which does nothing while there is no body.
 */
#include "match/levels/sunset.h"

#include "engine/render/camera.h"

namespace game {

Object& Sunset::HangInSky(const char* templateName) {
    Object& copy = Instantiate(templateName);
    copy.SetParent(&Camera::Main()->GetObject(), false);
    return copy;
}

void Sunset::DestroySun() {
    if (Object* sun = Scene::FindByTag("Sun")) sun->DestroyNow();
}

void Sunset::Begin(const char* templateName) {
    body = &HangInSky(templateName);
    originalSunPosition = body->LocalPosition();
}

void Sunset::Sink(float sunSetPositionY, float progress) const {
    if (!body) return;
    // Measured from the stored start, so repeated calls do not add up: from 4 to -2, a progress of
    // 0.5 gives 1.
    const float y = Lerp(originalSunPosition.y, sunSetPositionY, progress);
    body->SetLocalPosition({originalSunPosition.x, y, originalSunPosition.z});
}

}  // namespace game
