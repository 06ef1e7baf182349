/*
 * Heals the side's statue once at the start, then shows its turret and fires it while the spell
 * lives. Each frame runs the base step first, then shoots at the enemy's most forward unit if the
 * pause has passed and the unit is in range. The turret belongs to the statue, so each use fetches
 * it anew through Turret() and does nothing when there is none.
 */
#include "battle/powers/turret_power.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "roster/projectiles/lazer_beam.h"

namespace game {
namespace {

constexpr float AI_CAST_DISTANCE = 10;

}  // namespace

ENGINE_REGISTER(TurretPower);

void TurretPower::Describe(Schema<TurretPower>& schema) {
    schema.Extends<Spell>()
        .Field("turretAttackSpeed", &TurretPower::turretAttackSpeed)
        .AtLeast(0)
        .Field("turretAttackDamage", &TurretPower::turretAttackDamage)
        .AtLeast(0)
        .Field("attackRange", &TurretPower::attackRange)
        .AtLeast(0)
        .Field("healthIncrease", &TurretPower::healthIncrease)
        .AtLeast(0);
}

void TurretPower::OnStart() {
    Spell::OnStart();
    SoundManager::PlayAtCamera("StatueTurret"_sound, {.group = SoundGroup::UI});
    Statue* statue = team->statue;
    // A dead statue is not healed, so the power cannot bring it back.
    if (!statue || statue->IsDead()) return;
    statue->health = std::min(statue->health + healthIncrease, statue->maxHealth);
    Mark(*statue);
}

void TurretPower::OnFrame() {
    Spell::OnFrame();
    Animator* turret = Turret();
    if (!turret) return;
    // Repeated each frame, so that when an earlier cast ends and hides the turret, a newer one
    // shows it again.
    turret->GetObject().SetActive(true);
    Unit* target = team->enemyTeam->mostForwardUnit;
    if (!target || Time::Now() - lastShootTime <= turretAttackSpeed) return;
    // Leaves lastShootTime alone, so the shot comes as soon as a target steps into range.
    if (glm::distance(target->Position(), team->statue->Position()) >= attackRange) return;

    turret->SetTrigger("Fire");
    // The computer's share is cut to a whole number: 99 * 0.6 = 59.4 becomes 59.
    const float rate =
        team->IsPlayerSide() ? turretAttackDamage : std::trunc(turretAttackDamage * COMPUTER_DAMAGE_FACTOR);
    AssetCache::GetEffect("LazerBeam"_effect).GetComponent<LazerBeam>()->Init(target, rate, *team);
    lastShootTime = Time::Now();
}

void TurretPower::OnDestroy() {
    Spell::OnDestroy();
    if (Animator* turret = Turret()) turret->GetObject().SetActive(false);
}

Animator* TurretPower::Turret() const {
    return team && team->statue ? team->statue->towerPowerAnimator.Get() : nullptr;
}

bool TurretPower::AiShouldCast(const Team& side) const {
    return IsEnemyAttackingWithin(side, AI_CAST_DISTANCE);
}

}  // namespace game
