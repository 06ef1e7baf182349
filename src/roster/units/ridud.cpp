/*
 * Turns the ordinary attack into healing. The behaviour keeps a hurt friend as its target, Attack
 * plays the swing with its effect, and Hit then heals whoever is the target at that moment. While
 * the player steers the unit, OnFrame refreshes the target itself.
 */
#include "roster/units/ridud.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "engine/render/renderer.h"

namespace game {

namespace {

constexpr float ATTACK_SHARE = 0.8f, HEALING_SHARE = 0.9f;
constexpr float STEERED_HEAL_FACTOR = 1.5f;

float HealthShare(const Unit& unit) {
    // Shares are compared, not points: 50 of 200 (0.25) is worse off than 40 of 80 (0.5).
    return unit.health / unit.maxHealth;
}

}  // namespace

ENGINE_REGISTER(Ridud);

void Ridud::Describe(Schema<Ridud>& schema) {
    schema.Extends<Unit>()
        .Field("healAmount", &Ridud::healAmount)
        .AtLeast(0)
        .Field("healingAnimation", &Ridud::healingAnimation);
}

void Ridud::CheckAttacks(Problems& problems) const {
    Unit::CheckAttacks(problems);
    if (!healingAnimation.empty()) CheckAnimations(problems, "healingAnimation", {healingAnimation});
}

void Ridud::Init(Team* newTeam) {
    Unit::Init(newTeam);
    // Kill hides the skeleton, so a reused copy would stay invisible without this.
    skeletonRenderer->SetEnabled(true);
    ai = std::make_shared<RidudAi>(*this);
    lastHealEffectSpawn = Time::Now();
}

void Ridud::OnFrame() {
    // Nobody else runs the behaviour of a steered unit.
    if (IsSteeredByPlayer()) ai->UpdateTarget();
    Unit::OnFrame();
}

void Ridud::Attack() {
    // This must come before Unit::Attack, because once the swing has begun IsAttacking would hold
    // the effect back.
    if (CanAttack() && !IsAttacking() && Time::Now() - lastHealEffectSpawn > 1) ShowHealing();
    Unit::Attack();
}

void Ridud::ShowHealing() const {
    constexpr float EFFECT_SCALE = 3;
    SoundManager::PlayRandomSound(strikeSound, Position(), {.volume = 0.4f});
    const Vec3 staffTip{X() + 1.15f * directionFacing, Y() + 2, Y()};
    // The negative width for a unit facing left mirrors the effect.
    AssetCache::GetEffectAt("RidudHeal"_effect, staffTip).SetLocalScale({EFFECT_SCALE * directionFacing, EFFECT_SCALE});
}

void Ridud::Hit() {
    // The target may have been lost between the swing and this moment. The amount is cut to a
    // whole number: 25 steered gives 37.5, so 37.
    if (!ai->target) return;
    ai->target->Heal(static_cast<int>(healAmount * (IsSteeredByPlayer() ? STEERED_HEAL_FACTOR : 1)), true);
}

void Ridud::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    AssetCache::GetEffectAt("RidudDeath"_effect, {X(), Y(), Y()});
    skeletonRenderer->SetEnabled(false);
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
}

bool Ridud::IsAttacking(bool) const {
    return (IsInAttackAnimation() && IsBefore(ATTACK_SHARE)) ||
           (IsPlaying(healingAnimation) && IsBefore(HEALING_SHARE));
}

bool RidudAi::NeedsHealing(const Unit& other) const {
    return other.team == unit->team && other.health < other.maxHealth;
}

bool RidudAi::IsInReach(const Unit& other) const {
    return std::abs(other.X() - unit->X()) < unit->attackRange;
}

void RidudAi::UpdateTarget() {
    constexpr float LOYALTY = 1.2f;
    const auto isPatient = [this](const Unit* other) {
        return other && !other->IsDead() && !other->IsGarrisoned() && NeedsHealing(*other);
    };
    if (!isPatient(target)) target = nullptr;
    // Without a target the share is the largest float, so any suitable pick wins.
    const float presentShare = target ? HealthShare(*target) : std::numeric_limits<float>::max();
    const float margin = InAgroRange(target, *unit) ? LOYALTY : 1;

    if (unit->team->units.empty()) return;
    // One random friend is tried per call, so the choice improves over many calls rather than by a
    // full search.
    Unit* pick = Random().Pick(unit->team->units);
    if (!isPatient(pick) || !IsInReach(*pick) || pick->type == UnitType::STATUE) return;
    // While the present target is in range, a pick must be clearly worse off to replace it, which
    // prevents flitting between friends. With the target at 0.6, a pick at 0.55 fails (0.66), but
    // one at 0.4 succeeds (0.48).
    if (presentShare > margin * HealthShare(*pick)) target = pick;
}

bool RidudAi::CanAttack(Unit* other, Unit&) {
    // Health is tested again here, so a friend who has been filled up since the target was chosen
    // gets no further swing.
    return other && NeedsHealing(*other) && !NeedsToRunAway() && IsInReach(*other);
}

}  // namespace game
