/*
 * Moves a wraith from its caster to a target and then keeps it on that unit until time runs out or
 * the unit dies. ChannelStart resets the state, OnFrame flies the wraith and notices its arrival,
 * StartReaping marks the target, and ChannelFinish clears the mark and deactivates the object.
 */
#include "roster/undead/conversion_channel.h"

#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

ENGINE_REGISTER(ConversionChannel);

void ConversionChannel::Describe(Schema<ConversionChannel>& schema) {
    schema.Field("repeatMoveRate", &ConversionChannel::repeatMoveRate)
        .Above(0)
        .Field("convertTimeLimit", &ConversionChannel::convertTimeLimit)
        .AtLeast(0);
}

void ConversionChannel::Check(Problems& problems) const {
    problems.Require(GetComponentInChildren<SpriteRenderer>(), "a conversion channel needs a SpriteRenderer");
}

void ConversionChannel::ChannelStart(Unit& newCaster, Unit& newTarget) {
    caster = &newCaster;
    target = &newTarget;
    startChannelPosition = newCaster.Position();
    GetObject().SetPosition(startChannelPosition);
    t = 0;
    // No measured distance is greater than this, so the first frame cannot count as an arrival.
    lastDistanceToTarget = std::numeric_limits<float>::max();
    hasStartedReaping = false;
}

void ConversionChannel::ChannelFinish() {
    if (target && !target->IsDead()) target->SetIsBeingReaped(false);
    GetObject().SetActive(false);
}

Vec3 ConversionChannel::TargetPosition() const {
    // Needs a target that has a Collider on it or below it; OnFrame has ruled out a null target
    // before it calls this.
    const Box body = target->GetComponentInChildren<Collider>()->Bounds();
    const float z = target->skeletonAnimation ? target->skeletonAnimation->Position().z : target->Position().z;
    return {body.Center().x, hasStartedReaping ? body.max.y : body.Center().y, z};
}

void ConversionChannel::OnFrame() {
    // Until the reaping starts, timeConverted may be left from an earlier use, so the flag is
    // tested first.
    const bool isSpent = hasStartedReaping && Time::Now() - timeConverted > convertTimeLimit;
    if (!target || target->IsDead() || isSpent) return ChannelFinish();

    const Vec3 goal = TargetPosition();
    const float distance = glm::distance(Vec2(Position()), Vec2(goal));
    GetComponentInChildren<SpriteRenderer>()->flipX =
        hasStartedReaping ? target->directionFacing < 0 : goal.x < startChannelPosition.x;
    if (hasStartedReaping) {
        GetObject().SetPosition(goal);
    } else if (distance > lastDistanceToTarget) {
        // The distance shrinks until the wraith has passed its goal: after 0.2 and 0.05, a reading
        // of 0.1 starts the reaping.
        StartReaping();
    } else {
        // Worked out from the start each frame, so the line turns with a moving target. At a speed
        // of 1, after 2 seconds, the wraith is 2 units out.
        GetObject().SetPosition(startChannelPosition + Normalized(goal - startChannelPosition) * repeatMoveRate * t);
    }
    lastDistanceToTarget = distance;
    t += Time::Delta();
}

void ConversionChannel::StartReaping() {
    hasStartedReaping = true;
    timeConverted = Time::Now();
    target->SetIsBeingReaped(true);
}

}  // namespace game
