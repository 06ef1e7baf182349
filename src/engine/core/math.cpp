/*
 * Rounding, damped motion and 2D transforms, with defined answers for inputs such as NaN, a step
 * of no time or a flattened transform.
 */
#include "engine/core/math.h"

namespace engine {

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because a float cannot hold the largest int exactly and the cast would
    // overflow.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

// Uses the exact exponential solution, so it stays stable over long steps. `smoothTime` must be
// above zero, since it divides.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float frequency = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; `current - offset` below is then a nearer, temporary
    // target.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float decay = std::exp(-frequency * deltaTime);
    velocity = (velocity - frequency * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;

    const bool hasPassedTarget = (target > current) == (next > target);
    if (!hasPassedTarget) return next;
    // Stops dead at the target, so that leftover speed does not carry it past on the next call.
    velocity = 0;
    return target;
}

float DegreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) * RADIANS_TO_DEGREES;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * DEGREES_TO_RADIANS);
    const float sine = std::sin(degrees * DEGREES_TO_RADIANS);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Box Affine::operator*(const Box& box) const {
    const Vec2 size = box.Size();
    // Absolute values keep turned sides from cancelling: a 4 by 2 box turned by 90 degrees becomes
    // 2 by 4.
    return Box::Around(*this * box.Center(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                              std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes set above, so that the old origin maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
