#pragma once

#include "common/prelude.h"

namespace game {

/// A point drawn uniformly from the inside of the unit circle.
inline Vec2 PointInUnitCircle(RandomGenerator& generator) {
    const float angle = generator.Range(0.f, 2 * PI);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(generator.Value());
}

}  // namespace game
