#pragma once

#include "common/prelude.h"

namespace game {

/// A sun or a moon that rides on the camera and sinks as a level's time runs out.
class Sunset {
public:
    static constexpr const char* SUN = "LevelBackgrounds/Sun"_template;

    Ref<Object> body;
    /// Where the body starts, relative to the camera.
    Vec3 originalSunPosition{0};

    /// A copy of the template on the camera, at the place that the template gives it.
    static Object& HangInSky(const char* templateName);
    /// For a level's `DestroyBackground`.
    static void DestroySun();

    /// Hangs the body that is to set.
    void Begin(const char* templateName = SUN);
    /// Puts it this share of the way, at most all of it, down to a height relative to the camera.
    void Sink(float sunSetPositionY, float progress) const;
};

}  // namespace game
