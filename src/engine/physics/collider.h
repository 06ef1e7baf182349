#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;

/// A box on an object. Nothing collides solidly: a `PROJECTILE` that begins to overlap a `HIT_BOX` raises `OnTrigger`
/// on both sides, and a box of the layer `NONE` only has bounds.
class Collider : public Component {
public:
    ENGINE_MEMBER_ENUM(Layer, NONE, HIT_BOX, PROJECTILE);

    static void Describe(Schema<Collider>& schema);

    /// In the object's own coordinates.
    Vec2 size{1}, offset{0};
    Layer layer = Layer::NONE;

    /// The upright box around it in the world, also while it is disabled.
    Box Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    void FollowObject();

    b2Body* sensor = nullptr;
    b2Fixture* fixture = nullptr;
    Vec2 sensorSize{0};
};

}  // namespace engine
