// The orders that a behaviour or the player gives a unit: run, turn, attack and block.

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "progress/shop/skin.h"

namespace game {
namespace {

/// The field's depth is foreshortened, so units cross it more slowly.
constexpr float VERTICAL_SLOWNESS = 1.5f;
// Block turns a unit only while it moves more slowly than this, so that a running unit keeps its
// heading.
constexpr float FASTEST_TURN_TO_BLOCK = 0.5f;

}  // namespace

// A unit that is being reaped ignores this order. BaseRun leaves that check out, so a direct call
// to it can still move such a unit.
void Unit::Run(float x, float y, bool shouldFaceDirection) {
    if (!isBeingReaped) BaseRun(x, y, shouldFaceDirection);
}

void Unit::BaseRun(float x, float y, bool shouldFaceDirection) {
    if ((x == 0 && y == 0) || !CanRun()) return;
    float limit = runPower;
    if (IsSteeredByPlayer()) {
        const Brindak::Skin& perks = GetCurrentSkin();
        // The two perks do not add up: a skin with both gets only the extra speed here.
        if (perks.hasUserControlledExtraSpeed) {
            limit *= USER_CONTROLLED_EXTRA_SPEED;
        } else if (perks.hasUserControlledSpeedAndAttackSpeed) {
            limit *= USER_CONTROLLED_SPEED;
        }
    }
    // Only the intended direction changes here; directionFacing is left alone.
    if (shouldFaceDirection) intendedRunDirection = Sign(x);
    // Each axis is limited by itself, and the depth is slowed after the limit. With a limit of 3,
    // a request of (5, 5) becomes a force of (3, 2).
    rigidbody2d->AddForce({Clamp(x, -limit, limit), Clamp(y, -limit, limit) / VERTICAL_SLOWNESS});
    lastRunCommand = Time::Now();
}

bool Unit::CanRun() const {
    // An attack holds the unit in place only while an animation is on the track; with an empty
    // track IsAttacking is not asked.
    return !IsStunned() && !IsFrozen() && !IsDead() && (!Track() || !IsAttacking());
}

void Unit::FaceDirection(int direction) {
    if (IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) return;
    // Both directions are set together, so that an older run order does not leave the intent
    // pointing the other way. An order refused above is dropped, not kept for later.
    directionFacing = intendedRunDirection = static_cast<float>(direction);
}

void Unit::TurnToTarget() {
    if (ai->target && !IsSteeredByPlayer()) directionFacing = Sign(ai->target->X() - X());
}

bool Unit::CanAttack() const {
    // In a garrison stance units stop attacking, except giants, units being reaped and the one
    // that the player steers.
    const bool isCalledHome = team->stance == Team::Stance::GARRISON && formationGroup != Formation::Group::GIANTS &&
                              !isBeingReaped && !IsSteeredByPlayer();
    // IsAttacking(true) may already be false while IsAttacking(false) still holds. Attack treats
    // that as a swing that is ending, and a new attack may start then.
    return !isCalledHome && !IsAttacking(true) && !IsStunned();
}

float Unit::AttackSpeed() const {
    return IsSteeredByPlayer() && GetCurrentSkin().hasUserControlledSpeedAndAttackSpeed ? USER_CONTROLLED_ATTACK_SPEED
                                                                                        : 1;
}

void Unit::Attack() {
    if (!CanAttack()) return;
    // Each attack starts without a hit, whatever the one before it did.
    hasHit = false;
    RemoveAllArrows();
    const float speed = AttackSpeed();
    const bool isSteered = IsSteeredByPlayer();
    // The second line comes first: a unit behind the front uses these animations even while it
    // blocks. A steered unit never does.
    if (!ai->isAtFrontOfFormation && !attackAnimationsSecondLine.empty() && !isSteered) {
        PlayAnimation(PickOne(attackAnimationsSecondLine), false, speed);
    } else if (IsBlocking() && !attackWhileBlockingAnimations.empty()) {
        // The block holds the arms on a track of their own; clearing it leaves them to the attack
        // animation.
        skeletonAnimation->State().ClearTrack(ARMS_TRACK);
        PlayAnimation(PickOne(attackWhileBlockingAnimations), false, speed);
    } else {
        const std::string& swing = PickOne(attackAnimations);
        PlayAnimation(swing, false, speed);
        // A swing that has just begun cannot be ending. If the unit still counts as ending one
        // after the call above, the old swing is still running, and the second call passes true to
        // start it afresh.
        const bool isSameSwingEnding = IsAttacking(false) && !IsAttacking(true);
        if (isSameSwingEnding) PlayAnimation(swing, false, speed, BODY_TRACK, true);
    }
    TurnToTarget();
}

void Unit::Block() {
    if (IsStunned() || isBeingReaped || blockAnimations.empty()) return;
    if (!IsInBlockAnimation() && !IsAttacking()) {
        RemoveAllArrows();
        // The arms take over the body's pose only if there is one to copy and nothing is on their
        // track yet.
        if (Track() && !Track(ARMS_TRACK)) StartBlockFromCurrentPose();
        if (IsRunning() && !runWhileBlockingAnimations.empty()) {
            PlayAnimation(PickOne(runWhileBlockingAnimations), true, GetRunModifier());
        } else if (!standWhileBlockingAnimations.empty()) {
            PlayAnimation(PickOne(standWhileBlockingAnimations), false);
        }
    }
    // The time is renewed even if no new animation was started, so repeated orders keep IsBlocking
    // true until BLOCK_COOLDOWN after the last one.
    blockTime = Time::Now();
    if (glm::length(rigidbody2d->Velocity()) < FASTEST_TURN_TO_BLOCK && !IsSteeredByPlayer()) {
        FaceDirection(ai->target ? static_cast<int>(Sign(ai->target->X() - X())) : team->direction);
    }
}

void Unit::StartBlockFromCurrentPose() {
    const TrackEntry& body = *Track();
    if (body.Name().find("Stand") != std::string::npos) {
        SoundManager::PlayRandomSound(
            blockSound, Position(),
            {.volume = 0.3f, .onlyIfOnScreen = true, .priority = 255, .group = SoundGroup::DUCK3});
    }
    // While running, the arms-only run is used if the unit has one, so that the arms track does
    // not drive the legs as well.
    const Animation& pose = IsRunning() && basicRunWithOnlyArms ? *basicRunWithOnlyArms : *body.animation;
    const float time = body.AnimationTime();
    // Starting at the body's own time keeps the arms from jumping, and Apply shows the pose at
    // once instead of at the next update.
    skeletonAnimation->State().SetAnimation(ARMS_TRACK, pose, false)->SetTrackTime(time);
    skeletonAnimation->Apply();
}

// This goes by what the arms are playing, while IsBlocking goes by the time of the last order. The
// two can disagree, for instance when the order is recent but the arms play something else.
bool Unit::CanBlockAttack() const {
    return IsPlaying(blockAnimations, ARMS_TRACK);
}

bool Unit::IsBlocking() const {
    return Time::Now() - blockTime < BLOCK_COOLDOWN && !IsAttacking();
}

}  // namespace game
