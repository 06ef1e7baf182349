/*
 * Ties an object to a Box2D body and carries positions both ways: FollowObject hands a place set
 * by code to Box2D, and LeadObject brings the simulated place back. `steppedPosition` is the place
 * last exchanged, by which a move by code is noticed. The body exists only while the component is
 * enabled, and both methods need it.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// A move by code that is longer than this is a jump to another place, not a correction of the last step.
constexpr float LONGEST_CORRECTION = 0.25f;

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2Vec2 ToBox2d(Vec2 v) {
    if (!IsFinite(v)) throw std::domain_error("a body was given a vector that is not a number");
    return {v.x, v.y};
}

Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

ENGINE_REGISTER(Body);

void Body::Describe(Schema<Body>& schema) {
    schema.Field("mass", &Body::mass)
        .Above(0)
        .Field("drag", &Body::drag)
        .AtLeast(0)
        .Field("gravityScale", &Body::gravityScale);
}

void Body::OnEnable() {
    steppedPosition = Position();
    lastMove = Vec2(0);
    b2BodyDef definition;
    definition.type = isKinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2d(steppedPosition);
    definition.fixedRotation = true;
    definition.linearDamping = drag;
    definition.gravityScale = gravityScale;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = Physics::Bodies().CreateBody(&definition);
    ApplyMass();
}

void Body::OnDisable() {
    // Clearing the pointer makes a second call do nothing and lets the setters see that there is
    // no body.
    if (body) Physics::Bodies().DestroyBody(std::exchange(body, nullptr));
}

void Body::ApplyMass() {
    const b2MassData data{mass, {0, 0}, 0};
    body->SetMassData(&data);
}

Vec2 Body::Velocity() const {
    return body ? FromBox2d(body->GetLinearVelocity()) : Vec2(0);
}

void Body::SetVelocity(Vec2 value) {
    if (body) body->SetLinearVelocity(ToBox2d(value));
}

void Body::AddForce(Vec2 force) {
    if (body) body->ApplyForceToCenter(ToBox2d(force), true);
}

void Body::SetDrag(float value) {
    drag = value;
    if (body) body->SetLinearDamping(drag);
}

void Body::SetKinematic(bool value) {
    isKinematic = value;
    if (!body) return;
    body->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D recomputes the mass from the fixtures when the type changes, so it has to be set
    // again.
    ApplyMass();
}

void Body::FollowObject() {
    const Vec2 position = Position();
    // A position that is not finite is skipped here, where ToBox2d would throw.
    if (position == steppedPosition || !IsFinite(position)) return;
    steppedPosition = position;
    body->SetTransform(ToBox2d(position), 0);
}

void Body::LeadObject() {
    const Vec2 position = FromBox2d(body->GetPosition());
    lastMove = position - std::exchange(steppedPosition, position);
    if (lastMove != Vec2(0)) GetObject().SetPosition({position, Position().z});
}

Vec2 Body::DrawOffset() const {
    // After a jump the object is drawn at its new place at once.
    if (!body || glm::distance(Vec2(Position()), steppedPosition) > LONGEST_CORRECTION) return Vec2(0);
    // With a last move of 0.4 and a progress of 0.25 the offset is -0.3; at 1 it is zero.
    return lastMove * (Clamp01(Physics::progress) - 1);
}

}  // namespace engine
