/*
 * Launches, lands and recycles pooled projectiles. Shoot takes one from the asset cache, fills in
 * its damage, side and row, and calls Init, which resets what an earlier flight left behind. From
 * then on OnFrame turns it along its velocity and ends the flight at its row, while OnTrigger ends
 * it in a unit that CanHit accepts. Both ends go through StopProjectile, which puts out a flame
 * and leads to SetInActive, at once or after a delay. The flag hasStopped keeps one flight from
 * ending twice.
 */
#include "roster/projectiles/arrow.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/presentation/set_in_active_after_time_on_demand.h"
#include "roster/controls/archer_controls.h"

namespace game {

namespace {

/// How far from its row it still hits the unit that it was meant for, and any other.
constexpr float TARGET_DEPTH_WINDOW = 1, DEPTH_WINDOW = 0.4f;
/// The top share of a hit box.
constexpr float HEAD_SHARE = 0.45f;
constexpr float TIME_IN_GROUND_OR_STONE = 6, TIME_IN_BODY = 0.3f;

}  // namespace

ENGINE_REGISTER(Arrow);

void Arrow::Describe(Schema<Arrow>& schema) {
    schema.Field("projectileSpeed", &Arrow::projectileSpeed)
        .Above(0)
        .Field("doesStickIn", &Arrow::doesStickIn)
        .Field("causesHeadShotAnimation", &Arrow::causesHeadShotAnimation)
        .Field("poisonAmount", &Arrow::poisonAmount)
        .AtLeast(0)
        .Field("hasReducedDamageToStatue", &Arrow::hasReducedDamageToStatue)
        .Field("DAMAGE_REDUCTION_TO_STATUE", &Arrow::DAMAGE_REDUCTION_TO_STATUE)
        .Between(0, 1);
}

void Arrow::Check(Problems& problems) const {
    const Collider* box = GetComponent<Collider>();
    problems.Require(GetComponent<Body>(), "a projectile needs a Body");
    problems.Require(box && box->layer == Collider::Layer::PROJECTILE, "a projectile needs a Collider of that layer");
}

void Arrow::CheckShooter(const SkeletonData& skeleton) {
    skeleton.RequireInherited("bone", LAUNCH_BONE, [](const SkeletonData& data) { return data.HasBone(LAUNCH_BONE); });
}

Arrow& Arrow::Shoot(std::string_view effect, Unit& shooter, float shotDamage, Vec2 heading, float drawPower) {
    const Vec3 hand{Vec2(shooter.skeletonAnimation->BonePosition(LAUNCH_BONE)), shooter.Position().z};
    Arrow& arrow = *AssetCache::GetEffectAt(effect, hand).GetComponent<Arrow>();
    arrow.damage = shotDamage;
    arrow.team = shooter.team;
    arrow.launchY = shooter.Y();
    // Init reads launchY for the arrow's scale, so the fields above must be set first.
    arrow.Init(heading, drawPower, &shooter);

    // Only a shot by the unit that the player steers is handed to the archer's controls.
    if (shooter.IsSteeredByPlayer() && Hud::instance) Hud::instance->archerControls->arrow = &arrow.GetObject();
    shooter.team->lastProjectileLaunchTime = Time::Now();
    return arrow;
}

void Arrow::Init(Vec2 arrowVector, float drawPower, Unit* launcher) {
    Object& self = GetObject();
    // Done on the first use only: later the object still carries the battlefield scale of its last
    // flight, and reading that as the original would scale it twice.
    if (!rigidbody2d) {
        rigidbody2d = GetComponent<Body>();
        collider = GetComponent<Collider>();
        originalScale = self.LocalScale();
    }
    // The pool also hands out one that still sticks in a unit that has left the field.
    CancelCalls();
    self.SetParent(nullptr);
    hasStopped = false;
    inflictor = launcher;
    self.SetLocalScale(originalScale * Game::BattlefieldScale(launchY));
    Game::SetRenderLayer(self, launcher ? launcher->Y() : launchY);

    rigidbody2d->SetKinematic(false);
    // The heading gives only the direction. A draw of 0.5 with a projectileSpeed of 15 flies off
    // at 7.5.
    rigidbody2d->SetVelocity(Normalized(arrowVector) * drawPower * projectileSpeed);
    PointAlongFlight();
    collider->SetEnabled(true);
    SetEnabled(true);
}

void Arrow::Ignite() {
    Object& flame = AssetCache::GetEffect("ArrowFlame"_effect);
    flame.SetParent(&GetObject(), false);
    // A pooled flame may keep the place, size and turn of its last use, so these are reset
    // relative to the arrow.
    flame.SetLocalPosition(Vec3(0));
    flame.SetLocalScale(Vec2(1));
    flame.SetLocalRotation(0);
    for (ParticleSystem* particles : flame.GetComponentsInChildren<ParticleSystem>()) particles->Play();
    hasEffect = true;
    ArrowEffect = &flame;
}

void Arrow::OnFrame() {
    if (hasStopped || !rigidbody2d) return;
    if (Position().y < launchY) {
        StopProjectile(nullptr, nullptr, true);
    } else {
        PointAlongFlight();
    }
}

void Arrow::PointAlongFlight() {
    GetObject().SetRotation(DegreesOf(rigidbody2d->Velocity()));
}

void Arrow::OnTrigger(Collider& other) {
    const Object* owner = other.GetObject().Parent();
    // The unit is looked for on the parent of the object that has the collider, so a collider
    // without a parent stops nothing.
    Unit* unit = owner ? owner->GetComponent<Unit>() : nullptr;
    if (hasStopped || !rigidbody2d || !unit || !CanHit(*unit)) return;

    const Box box = other.Bounds();
    // The share is measured down from the top. In a box from 0 to 2, an arrow at 1.3 is at 0.35
    // and hits the head, while one at 1.0 is at 0.5 and hits the body. A structure takes no head
    // shots.
    HitUnit(*unit, !unit->IsStructure() && (box.max.y - Position().y) / box.Size().y < HEAD_SHARE);
}

bool Arrow::CanHit(const Unit& unit) const {
    if (unit.IsDead()) return false;
    // Comes before the tests of team, row and wall, so a living barricade stops arrows from either
    // side and in any row.
    if (unit.type == UnitType::BARRICADE) return true;
    if (!unit.team || unit.team == team) return false;

    // The wider window helps a shot reach the unit it was aimed at: one that is 0.7 off the row is
    // hit if it is the shooter's target, and passed by otherwise.
    const bool isItsTarget = inflictor && inflictor->ai && inflictor->ai->target == &unit;
    const bool isInRow = std::abs(unit.Y() - launchY) < (isItsTarget ? TARGET_DEPTH_WINDOW : DEPTH_WINDOW);
    // With the wall at -10 and a direction of 1, a unit at -12 gives -2 and is sheltered, and one
    // at -8 gives 2 and can be hit. A unit exactly at the wall counts as sheltered.
    const bool isSheltered = (unit.X() - unit.team->WallX()) * unit.team->direction <= 0;
    return isInRow && !isSheltered;
}

void Arrow::HitUnit(Unit& unit, bool isHeadShot) {
    if (hasReducedDamageToStatue) damage *= DAMAGE_REDUCTION_TO_STATUE;
    const float bonus = isHeadShot && inflictor ? inflictor->headShotBonusDamage : 0;
    // The side of the blow is read from the velocity, so this must come before StopProjectile sets
    // that to zero.
    unit.Damage(damage + bonus, Sign(rigidbody2d->Velocity().x), inflictor, isHeadShot && causesHeadShotAnimation);
    if (poisonAmount > 0) unit.Poison(poisonAmount);
    // The unit's death is tested after the damage: a head shot that kills removes the arrow at
    // once instead of letting it stick.
    StopProjectile(&unit.GetObject(), &unit, !(isHeadShot && unit.IsDead()));
}

void Arrow::StopProjectile(Object* stuckInto, const Unit* unit, bool shouldStick) {
    if (hasStopped) return;
    hasStopped = true;
    rigidbody2d->SetKinematic(true);
    rigidbody2d->SetVelocity(Vec2(0));
    collider->SetEnabled(false);
    // First, because the blow may have taken what it sticks in off the field, and the flame with it.
    if (hasEffect && ArrowEffect && ArrowEffect->IsActive()) PutOutFlame();

    if (stuckInto) {
        StickInto(*stuckInto);
    } else {
        SoundManager::PlayRandomSound("ArrowImpact"_sound, Position(),
                                      {.onlyIfOnScreen = true, .priority = 200, .group = SoundGroup::DUCK2});
    }

    if (shouldStick && doesStickIn) {
        const bool staysLong = !stuckInto || (unit && unit->type == UnitType::STATUE);
        CallAfter("SetInActive", staysLong ? TIME_IN_GROUND_OR_STONE : TIME_IN_BODY, [this] { SetInActive(); });
    } else {
        SetInActive();
    }
    SetEnabled(false);
}

void Arrow::StickInto(Object& struck) {
    constexpr float JUST_BEHIND = 0.1f;
    const Renderer* body = struck.GetComponentInChildren<Renderer>();
    // As a child of what it struck, the arrow moves along with it. The z is then taken from the
    // body's renderer, and stays as it is if there is none.
    GetObject().SetParent(&struck);
    if (body) GetObject().SetZ(body->Position().z + JUST_BEHIND);
}

void Arrow::PutOutFlame() {
    // PointAlongFlight has turned the arrow's x axis along its flight, so the impact appears 0.3
    // ahead of its position.
    const Vec2 ahead = Normalized(GetObject().LocalToWorld().x);
    AssetCache::GetEffectAt("ArrowImpact"_effect, Position() + Vec3(0.3f * ahead, 0));
    for (ParticleSystem* particles : ArrowEffect->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
    // Detached so that the flame does not vanish with the arrow, and can end by its own timer.
    ArrowEffect->SetParent(nullptr);
    ArrowEffect->GetComponent<SetInActiveAfterTimeOnDemand>()->StartTimer();
    // The arrow may fly again without a flame, and must not try to put this one out a second time.
    hasEffect = false;
}

void Arrow::SetInActive() {
    GetObject().SetActive(false);
    GetObject().SetParent(nullptr);
    CancelCalls();
}

}  // namespace game
