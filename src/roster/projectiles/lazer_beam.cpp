/*
 * Draws a turret's two beams, sweeps them across the target and deals damage in ticks. Init sets
 * up a shot and clears the state of the one before; then OnStep deals the damage and OnFrame moves
 * the beams, until OnFrame deactivates the object. The ticks do not ask whether the beams are
 * visible, so they go on after ShowBeams has hidden them.
 */
#include "roster/projectiles/lazer_beam.h"

#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "common/random_point.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {

/// Places among the effect's audio sources.
constexpr std::size_t HUM = 0, CLOSING_SOUND = 2;
constexpr float CLOSING_SOUND_LEAD = 0.26f;

}  // namespace

ENGINE_REGISTER(LazerBeam);

void LazerBeam::Describe(Schema<LazerBeam>& schema) {
    schema.Field("lazerLifeTime", &LazerBeam::lazerLifeTime)
        .AtLeast(0)
        .Field("damageFrequency", &LazerBeam::damageFrequency)
        .Above(0)
        .Field("lazerRenderer", &LazerBeam::lazerRenderer)
        .Field("lazerRenderer2", &LazerBeam::lazerRenderer2)
        .Field("groundSmoke", &LazerBeam::groundSmoke);
}

void LazerBeam::Check(Problems& problems) const {
    problems.Require(lazerRenderer && lazerRenderer2 && groundSmoke, "a beam needs its two lines and its smoke");
    problems.Require(GetComponentsInChildren<AudioSource>().size() > CLOSING_SOUND, "a beam has three audio sources");
}

void LazerBeam::Init(Unit* unit, float rate, Team& side) {
    target = unit;
    damagePerSecond = rate;
    team = &side;
    lazerOrigin = side.statue->towerPowerAnimator->Position() + Vec3(0, 0.01f, 0);
    lazerOrigin2 = lazerOrigin + Vec3(0.14f, 0, 0);

    const Vec3 centre = unit ? unit->Position() : lazerOrigin;
    // The sweep runs through the centre. With the centre at (5, 2) and a sweep of (0.6, -0.4), it
    // goes from (5.6, 1.6) to (4.4, 2.4). Without a unit it runs around the turret and OnStep
    // deals no damage.
    const Vec3 sweep(PointInUnitCircle(CosmeticRandom()), 0);
    lazerEndpointA = centre + sweep;
    lazerEndpointB = centre - sweep;
    // Its sounds come from where it burns, and it is drawn in front of what stands there.
    GetObject().SetPosition({centre.x, centre.y, centre.y - 1});

    lastDamageTime = Time::Now();
    t = 0;
    endSoundPlayed = false;
    // Emptied so that the lines of the last shot do not show before OnFrame sets new points.
    lazerRenderer->points = lazerRenderer2->points = {};
    groundSmoke->GetObject().SetPosition(lazerEndpointA);
    ShowBeams(true);
}

void LazerBeam::ShowBeams(bool areShown) {
    lazerRenderer->SetEnabled(areShown);
    lazerRenderer2->SetEnabled(areShown);
}

void LazerBeam::OnStep() {
    if (!target || Time::Now() - lastDamageTime <= damageFrequency) return;
    // A rate of 20 with ticks 0.1 seconds apart deals 2 a tick.
    target->Damage(damagePerSecond * damageFrequency, team->direction, nullptr);
    lastDamageTime = Time::Now();
}

void LazerBeam::OnFrame() {
    t += Time::Delta();
    const Vec3 end = Lerp(lazerEndpointA, lazerEndpointB, t / lazerLifeTime);
    groundSmoke->GetObject().SetPosition({end.x, end.y, Position().z});
    lazerRenderer->points = {lazerOrigin, end};
    lazerRenderer2->points = {lazerOrigin2, end};
    // Carries the far end of the sweep along with a moving unit, while the first end stays where
    // Init put it.
    if (target && target->rigidbody2d) lazerEndpointB += Vec3(target->rigidbody2d->Velocity() * Time::Delta(), 0);

    // With a lazerLifeTime of 1.5 the closing sound starts after 1.24 seconds, the beams go after
    // 1.5 and the damage ends after 3.
    if (t > lazerLifeTime - CLOSING_SOUND_LEAD && !endSoundPlayed) {
        GetComponentsInChildren<AudioSource>()[CLOSING_SOUND]->Play();
        endSoundPlayed = true;
    }
    // The line's own enabled state tells whether this was done, so the hum is stopped once.
    if (t > lazerLifeTime && lazerRenderer->IsEnabled()) {
        ShowBeams(false);
        GetComponentsInChildren<AudioSource>()[HUM]->Stop();
    }
    if (t > 2 * lazerLifeTime) GetObject().SetActive(false);
}

}  // namespace game
