#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Moves its object by forces. Setting the object's position or rotation moves the body too.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// Acts during the next step only.
    void AddForce(Vec2 force);
    /// Linear damping.
    void SetDrag(float value);
    /// A kinematic body keeps its velocity and ignores forces and gravity.
    void SetKinematic(bool value);

    /// From the object's position to where it is drawn, between the last two steps.
    Vec2 DrawOffset() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Collider;
    void ApplyMass();
    void FollowObject();
    void LeadObject();

    float mass = 1;
    float drag = 0;
    float gravityScale = 1;
    bool isKinematic = false;
    b2Body* body = nullptr;
    /// Where the last step left the object, and how far it had moved in it.
    Vec2 steppedPosition{0}, lastMove{0};
};

}  // namespace engine
