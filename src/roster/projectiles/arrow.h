#pragma once

#include "common/prelude.h"

namespace engine {
class SkeletonData;
}  // namespace engine

namespace game {

class Team;
class Unit;

/// Every projectile: it falls under gravity, hits the first enemy that it touches near its own row, and sticks for a
/// moment in whatever stopped it.
class Arrow : public Behaviour {
public:
    static void Describe(Schema<Arrow>& schema);
    void Check(Problems& problems) const override;

    /// The row that it flies along, which is also its ground.
    float launchY = 0;
    float damage = 0;
    /// The side whose units it passes through.
    Ref<Team> team;
    bool hasStopped = false;
    /// None for a power's arrows.
    Ref<Unit> inflictor;
    /// At full draw.
    float projectileSpeed = 15;
    /// A flame rides on it, and which.
    bool hasEffect = false;
    Ref<Object> ArrowEffect;
    bool doesStickIn = true, causesHeadShotAnimation = true;
    int poisonAmount = 0;
    /// Despite the names, the reduction applies to whatever it hits.
    bool hasReducedDamageToStatue = false;
    float DAMAGE_REDUCTION_TO_STATUE = 0.3f;

    /// The bone of a shooter's skeleton where what it shoots or throws sets off.
    static constexpr const char* LAUNCH_BONE = "minerarm4";
    /// For the content check of a unit that shoots or throws: its skeleton needs the bone.
    static void CheckShooter(const SkeletonData& skeleton);
    /// Launches the pooled effect of this name from the shooter's hand. The shooter's side counts as having just
    /// fired, and the camera can follow the shot of a steered unit.
    static Arrow& Shoot(std::string_view effect, Unit& shooter, float shotDamage, Vec2 heading, float drawPower);

    /// Launches it from where it is; `damage`, `team` and `launchY` must be set.
    void Init(Vec2 arrowVector, float drawPower, Unit* launcher);
    /// Sets a pooled flame on it, which goes out when it stops.
    void Ignite();
    /// Ends the flight, in a unit or, with none, in the ground.
    void StopProjectile(Object* stuckInto, const Unit* unit, bool shouldStick);
    /// Returns it to its pool.
    void SetInActive();

protected:
    void OnFrame() override;
    void OnTrigger(Collider& other) override;

private:
    bool CanHit(const Unit& unit) const;
    void HitUnit(Unit& unit, bool isHeadShot);
    void PointAlongFlight();
    void StickInto(Object& struck);
    void PutOutFlame();

    Ref<Body> rigidbody2d;
    Ref<Collider> collider;
    Vec2 originalScale{0};
};

}  // namespace game
