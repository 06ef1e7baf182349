// Burn, slow, freeze, poison and stun.

#include "battle/asset_cache.h"
#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/store/store.h"
#include "progress/shop/skin.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

constexpr const char* HAS_SEEN_POISON = "hasSeenPoison";
// FREEZE_RATE is how fast the animation slows, per second; below a time scale of FROZEN_BELOW the
// unit stops dead.
constexpr float FREEZE_RATE = 4, FROZEN_BELOW = 0.1f;

void ExplainPoisonOnce() {
    if (Store::GetInt(HAS_SEEN_POISON) != 0) return;
    // The flag is stored before the tip is shown, so later poisonings return early above.
    Store::SetFlag(HAS_SEEN_POISON, true);
    Level::instance->ShowPoisonTip();
}

}  // namespace

// Burning again restarts the period but leaves burnLastBurn alone, so the rhythm of the damage is
// not disturbed.
void Unit::Burn() {
    burnStartTime = Time::Now();
}

void Unit::UpdateBurn() {
    if (!IsBurnt() || Time::Now() - burnLastBurn <= 1 / BURN_TIMES_PER_SECOND) return;
    // The damage per second is split over its ticks: 12 per second in 4 ticks is 3 each. The
    // direction is opposite to the one the unit's team advances in.
    Damage(BURN_AMOUNT_PER_SECOND / BURN_TIMES_PER_SECOND, static_cast<float>(-team->direction), nullptr, false, false,
           DamageType::FIRE);
    burnLastBurn = Time::Now();
}

void Unit::Slow() {
    slowStartTime = Time::Now();
    hasBeenSlowed = true;
    AssetCache::GetEffectAt("SnowFlake"_effect, Position() + Vec3(0, 1, 0));
}

void Unit::UpdateSlow() {
    if (!hasBeenSlowed) return;
    // The end of the period is tested before the fall, so normal speed returns even in mid-fall.
    // Until then a falling unit keeps the time scale it has.
    if (Time::Now() - slowStartTime > SLOW_TIME_PERIOD) {
        skeletonAnimation->timeScale = 1;
        hasBeenSlowed = false;
    } else if (!IsFalling()) {
        skeletonAnimation->timeScale = GetSlowTimeScale();
    }
}

void Unit::Freeze() {
    freezeStartTime = Time::Now();
    hasBeenFrozen = true;
    // A new freeze slows down from full speed again.
    freezeTimeScale = 1;
}

void Unit::UpdateFreeze() {
    if (!hasBeenFrozen) return;
    float& speed = skeletonAnimation->timeScale;
    if (Time::Now() - freezeStartTime > FREEZE_TIME_PERIOD) {
        speed = 1;
        hasBeenFrozen = false;
    } else if (IsFalling()) {
        return;
    } else if (speed < FROZEN_BELOW) {
        // The velocity is cleared at each update while the unit is frozen, so pushes received
        // meanwhile do not carry it away.
        rigidbody2d->SetVelocity(Vec2(0));
        speed = 0;
    } else {
        // Each step covers a share of the remaining gap: at a delta of 0.025 s that is 0.025 * 4,
        // a tenth. The slowing is therefore quick at first and gentle at the end.
        speed = freezeTimeScale = Lerp(freezeTimeScale, FREEZE_TIMESCALE, Time::Delta() * FREEZE_RATE);
    }
}

void Unit::Poison(int amount) {
    // A resistant skin leaves before the tip and the dose, so neither takes effect.
    if (GetCurrentSkin().isResistantToPoison) return ShowBlockTick("Resist"_tick);
    ExplainPoisonOnce();
    // A new dose replaces the old one: 5 followed by 3 leaves 3, not 8.
    poisonPerPeriod = amount;
}

void Unit::UpdatePoison() {
    if (!IsPoisoned() || Time::Now() - lastPoisonTime <= poisonTimePeriod) return;
    Damage(static_cast<float>(poisonPerPeriod), 0, nullptr, false, false, DamageType::POISON);
    lastPoisonTime = Time::Now();
}

void Unit::Stun(float t, bool shouldFall) {
    // A stun cannot be extended: while one lasts, another is ignored entirely, including its
    // report and its fall.
    if (IsStunned()) return;
    if (IsOnComputerSide()) BrindakAnalytics::ReportEvent(GameEvent::STUNS);
    // The constant is the share of the stun that remains, not the share taken off: at 0.75, a stun
    // of 4 s lasts 3 s.
    timeStunnedTill = Time::Now() + (GetCurrentSkin().hasStunReduction ? t * SKIN_STUN_REDUCTION : t);
    if (rigidbody2d) rigidbody2d->SetDrag(runningDrag);
    if (shouldFall && !IsDead() && !fallAnimations.empty()) PlayAnimation(PickOne(fallAnimations), false);
}

}  // namespace game
