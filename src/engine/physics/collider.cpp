/*
 * Keeps a sensor box in step with its object, so that projectiles and hit boxes can meet. OnEnable
 * creates it at a placeholder size, and FollowObject gives it its real size, place and angle.
 * FollowObject needs that sensor, which layer NONE never gets.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float SMALLEST_SIDE = 0.01f;

std::uint16_t Bit(Collider::Layer layer) {
    return static_cast<std::uint16_t>(1 << static_cast<int>(layer));
}

}  // namespace

ENGINE_REGISTER(Collider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("size", &Collider::size).Field("offset", &Collider::offset).Field("layer", &Collider::layer);
}

Box Collider::Bounds() const {
    return GetObject().LocalToWorld() * Box::Around(offset, size);
}

void Collider::OnEnable() {
    if (layer == Layer::NONE) return;
    const bool isProjectile = layer == Layer::PROJECTILE;
    b2BodyDef definition;
    // Box2D looks for contacts only where one side is dynamic.
    definition.type = isProjectile ? b2_dynamicBody : b2_kinematicBody;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    sensor = Physics::Sensors().CreateBody(&definition);

    sensorSize = Vec2(SMALLEST_SIDE);
    b2PolygonShape shape;
    shape.SetAsBox(sensorSize.x / 2, sensorSize.y / 2);
    b2FixtureDef box;
    box.shape = &shape;
    box.isSensor = true;
    box.filter.categoryBits = Bit(layer);
    // Box2D wants both masks to agree, so projectiles meet hit boxes but not one another.
    box.filter.maskBits = Bit(isProjectile ? Layer::HIT_BOX : Layer::PROJECTILE);
    fixture = sensor->CreateFixture(&box);
}

void Collider::OnDisable() {
    if (sensor) Physics::Sensors().DestroyBody(std::exchange(sensor, nullptr));
}

void Collider::FollowObject() {
    const Affine toWorld = GetObject().LocalToWorld();
    const Vec2 center = toWorld * offset;
    // The axis lengths carry the scale: a width of 2 along the axis (0, 3) becomes 6. The minimum
    // keeps the polygon from collapsing.
    const Vec2 worldSize{std::max(SMALLEST_SIDE, size.x * glm::length(toWorld.x)),
                         std::max(SMALLEST_SIDE, size.y * glm::length(toWorld.y))};
    const b2Vec2 position{center.x, center.y};
    // A mirrored axis such as (-1, 0) also gives 0, since half a turn leaves a centred box
    // unchanged.
    const float angle = toWorld.x.y == 0 ? 0 : std::atan2(toWorld.x.y, toWorld.x.x);
    if (!position.IsValid() || !std::isfinite(angle)) return;
    if (worldSize == sensorSize && position == sensor->GetPosition() && angle == sensor->GetAngle()) return;

    sensorSize = worldSize;
    static_cast<b2PolygonShape*>(fixture->GetShape())->SetAsBox(sensorSize.x / 2, sensorSize.y / 2);
    // Must follow the resize, because it recomputes the fixture's bounds from the shape.
    sensor->SetTransform(position, angle);
}

}  // namespace engine
