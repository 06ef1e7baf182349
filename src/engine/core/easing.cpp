/*
 * Clamps progress, then shapes it by the chosen curve, each of which gives 0 at the start and 1 at
 * the end.
 */
#include "engine/core/easing.h"

#include "engine/core/math.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    t = Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::STEP: return t < 1 ? 0 : 1;
        case Ease::IN: return t * t;
        case Ease::OUT: return 1 - rest * rest;
        case Ease::INOUT: return t * t * (3 - 2 * t);
        // Halfway this is 1 + 0.25 * (1.7 - 1.35), about 1.09, already past the end.
        case Ease::BACK: return 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest);
        case Ease::BOUNCE: return 1 - rest * rest * std::abs(std::cos(t * t * 2.5f * PI));
    }
    return t;
}

}  // namespace engine
