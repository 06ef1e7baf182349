/*
 * Gives the giant its sweeping blow, its upgraded bulk and its boss variant. A blow gathers the
 * enemies and barricades ahead, cuts the list to the allowed number, then damages, throws and
 * stuns each. One factor from the health upgrade scales both health and body, and is worked out
 * again at each initialisation. The boss replaces the usual death with its own sequence.
 */
#include "roster/units/giant.h"

#include "battle/sound/sound_manager.h"
#include "battle/units/barricade.h"
#include "battle/units/health_bar.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "match/user_interface.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr const char* HEALTH_UPGRADE = "giant_health";
constexpr float FACTOR_AGAINST_GIANT = 2.5f, FACTOR_AGAINST_STATUE = 4;
constexpr float STUN_TIME = 2, SWING_SHARE = 0.8f;
constexpr int HITS_PER_AVATAR_BLOCK = 3;

}  // namespace

ENGINE_REGISTER(Giant);
ENGINE_REGISTER(GiantBoss);

void Giant::Describe(Schema<Giant>& schema) {
    schema.Extends<Unit>()
        .Field("scaleIncreasePerLevel", &Giant::scaleIncreasePerLevel)
        .AtLeast(0)
        .Field("numberOfUnitsHitAtOnce", &Giant::numberOfUnitsHitAtOnce)
        .AtLeast(1);
}

void Giant::Init(Team* newTeam) {
    KeepOriginal(*this, maxHealth, originalMaxHealth);
    Unit::Init(newTeam);
    const float factor = IsOnPlayerSide() ? UpgradeFactor() : 1;
    health = maxHealth *= factor;
    Resize(factor);
}

float Giant::UpgradeFactor() const {
    return 1 + UpgradeGain(1, scaleIncreasePerLevel, HEALTH_UPGRADE);
}

// Scales by the ratio to the present growth, so repeating a factor changes nothing: going from 1
// to 1.2 multiplies by 1.2, and a second 1.2 multiplies by 1.
void Giant::Resize(float factor) {
    // The size goes into `originalScale`, from which every frame's depth scale starts.
    const float change = factor / growth;
    growth = factor;
    originalScale *= change;
    Object& bar = healthBar->GetObject();
    bar.SetY(Y() + (bar.Position().y - Y()) * change);
}

void Giant::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    Object& figure = skeleton.GetObject();
    // Dividing by the growth recovers the template's size, so a giant that has already grown is
    // not enlarged twice.
    const float size = originalScale.x / growth * UpgradeFactor();
    figure.SetLocalScale({Sign(figure.LocalScale().x) * size, size});
}

void Giant::UpdateHealthBar() {
    ShowHealthBar(health < maxHealth);
}

Unit* Giant::HitWithDamage(float damage) {
    FindTargetsToHit(damage);
    return nullptr;
}

// Targets are gathered before any is struck, because a death may take a unit off the list being
// walked. The cut follows list order, not distance: with a limit of 3, two units and two
// barricades in reach, the second barricade is spared.
void Giant::FindTargetsToHit(float damage) {
    for (Unit* enemy : team->enemyTeam->units) {
        if (DistanceBetween(*this, *enemy) < attackRange && IsAhead(*this, *enemy)) targetsToHit.push_back(enemy);
    }
    for (Barricade* barricade : Game::instance->barricades) {
        const bool isInReach = barricade && std::abs(barricade->X() - X()) < 2 * attackRange;
        if (isInReach && IsAhead(*this, *barricade)) targetsToHit.push_back(barricade);
    }
    if (std::ssize(targetsToHit) > numberOfUnitsHitAtOnce) targetsToHit.resize(numberOfUnitsHitAtOnce);
    for (Unit* target : targetsToHit) {
        // An earlier blow of the same sweep may have left this reference empty.
        if (target) HitTarget(*target, damage);
    }
    targetsToHit.clear();
}

void Giant::HitTarget(Unit& target, float damage) {
    if (target.type == Type::GIANT) damage *= FACTOR_AGAINST_GIANT;
    if (target.type == Type::STATUE) damage *= FACTOR_AGAINST_STATUE;
    target.Damage(damage, directionFacing, this);
    if (!target.rigidbody2d) return;
    ThrowBack(*this, target);
    target.Stun(STUN_TIME, true);
}

void Giant::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                   DAMAGE_TYPE damageType) {
    if (IsDead()) return;
    // Runs 1, 2, 0, so with the avatar's perk each third blow is blocked whole, whatever its size.
    hitNumber = (hitNumber + 1) % HITS_PER_AVATAR_BLOCK;
    if (hitNumber == 0 && HasAvatarPerk(*this, TournamentData::AvatarType::GIANT)) {
        ShowBlockedBlow(*this);
    } else {
        Unit::Damage(amount, direction, inflictor, isHeadShot, isBlockable, damageType);
    }
}

bool Giant::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    return IsInAttackAnimation() && IsBefore(SWING_SHARE);
}

void GiantBoss::Describe(Schema<GiantBoss>& schema) {
    schema.Extends<Giant>();
}

void GiantBoss::OnFrame() {
    if (skeletonAnimation) skeletonAnimation->GetObject().SetLocalScale(originalScale);
    Giant::OnFrame();
}

// Does not go through the base class's Kill, so each step needed for the death stands here.
void GiantBoss::Kill(bool isHeadShot, int dir, bool) {
    team->RemoveUnit(*this);
    SetEnabled(false);
    // Whoever kills it outright must find it dead too.
    health = 0;
    healthBar->GetObject().SetActive(false);
    collider2d->SetEnabled(false);
    // An attack left on the arms' track would play over the death animation.
    skeletonAnimation->State().ClearTrack(ARMS_TRACK);
    skeletonAnimation->timeScale = 1;
    rigidbody2d->SetDrag(staticDrag);
    SoundManager::PlayRandomSound(deathSound, Position(), {.volume = 1.5f});
    PlayDeathAnimation(isHeadShot, dir, false);
}

}  // namespace game
