/*
 * Advances the simulation by one step in two Box2D worlds: the first moves the bodies, and the
 * second only finds overlaps between sensors. `Step` brings each world up to date with the scene
 * before stepping it, and the sensors follow their objects only after the bodies have led them.
 * The contact listener just queues pairs of colliders; `Step` takes the queue once the sensor
 * world has finished and sends each pair through `Notify` in both directions.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Owner>
Owner& OwnerOf(b2Body& body) {
    // The cast checks nothing, so the user data must hold a pointer to exactly `Owner`.
    return *reinterpret_cast<Owner*>(body.GetUserData().pointer);
}

template <class Owner>
void ForEach(b2World& world, void (Owner::*work)()) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) (OwnerOf<Owner>(*body).*work)();
}

/// Gathers the overlaps, since the world is locked while it finds them.
struct Overlaps : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
        begun.emplace_back(&OwnerOf<Collider>(*contact->GetFixtureA()->GetBody()),
                           &OwnerOf<Collider>(*contact->GetFixtureB()->GetBody()));
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begun;
};

Overlaps overlaps;

b2World* NewWorld(float gravity) {
    auto* world = new b2World({0, gravity});
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(false);
    world->SetContactListener(&overlaps);
    return world;
}

bool IsLive(const Collider* collider) {
    return collider && collider->IsRunning();
}

}  // namespace

b2World& Physics::Bodies() {
    static b2World& world = *NewWorld(GRAVITY);
    return world;
}

b2World& Physics::Sensors() {
    static b2World& world = *NewWorld(0);
    return world;
}

void Physics::Step() {
    ForEach(Bodies(), &Body::FollowObject);
    Bodies().Step(Time::STEP, 1, 1);
    ForEach(Bodies(), &Body::LeadObject);

    ForEach(Sensors(), &Collider::FollowObject);
    // A step of no length moves nothing but still updates the contacts, which is when
    // `BeginContact` runs.
    Sensors().Step(0, 0, 0);
    for (const auto& [first, second] : std::exchange(overlaps.begun, {})) {
        // An earlier overlap of this step may have used one of them up.
        if (!IsLive(first) || !IsLive(second)) continue;
        Collider& a = *first;
        Collider& b = *second;
        Notify(a, b);
        Notify(b, a);
    }
}

void Physics::Notify(Collider& touched, Collider& other) {
    const auto tell = [&other](const Object& object) {
        // An index stays usable if `OnTrigger` makes the list grow, where an iterator might not.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get());
            if (behaviour && behaviour->IsRunning()) World::Guarded(*behaviour, [&] { behaviour->OnTrigger(other); });
        }
    };
    const Body* body = touched.GetObject().GetComponentInParents<Body>();
    tell(touched.GetObject());
    // A body on the collider's own object has been told by the call above, so it must not hear of
    // the touch twice.
    if (body && &body->GetObject() != &touched.GetObject()) tell(body->GetObject());
}

}  // namespace engine
