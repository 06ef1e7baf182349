#pragma once

#include <vector>

class b2World;

namespace engine {

class Body;
class Collider;

/// Steps the bodies and reports the overlaps of colliders.
///
/// They live in two worlds, because a collider follows its object, which need not have a body and may be scaled.
class Physics {
public:
    /// Along y.
    static constexpr float GRAVITY = -9.81f;

    static void Step();
    /// How far the frame's time is past the last step, as a share of a step.
    static void SetProgress(float share) { progress = share; }

private:
    friend class Body;
    friend class Collider;
    static b2World& Bodies();
    static b2World& Sensors();
    static void Notify(Collider& touched, Collider& other);

    static inline float progress = 1;
};

}  // namespace engine
