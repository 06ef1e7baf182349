// Dealing blows and taking them.

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/barricade.h"
#include "battle/units/health_tick.h"
#include "engine/physics/body.h"
#include "match/game.h"
#include "progress/achievements_data.h"
#include "progress/shop/skin.h"
#include "roster/projectiles/hit_effects.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using Achievement = AchievementsData::AchievementType;

// Turns attackPushPower into a force: a power of 50 pushes with 500.
constexpr float PUSH_FORCE_PER_POWER = 10;
/// A swing that has begun lands a good way beyond the range at which it starts.
constexpr float REACH_TO_UNITS = 1.5f, REACH_TO_BARRICADES = 2.5f, VERTICAL_REACH = 3;
// Measured along x alone, from the striking unit.
constexpr float SPLASH_RANGE_TO_BARRICADES = 2;
// The two can meet in one blow: 20 points against a blocking unit struck from behind become 6,
// then 12.
constexpr float BLOCKED_FACTOR = 0.3f, FROM_BEHIND_FACTOR = 2;

// Types without a style of their own are drawn like normal damage, so a new DamageType works here
// without a case, though it will not stand out.
HealthTick::DisplayType StyleOf(DamageType type) {
    switch (type) {
        case DamageType::FIRE: return HealthTick::DisplayType::FIRE;
        case DamageType::CRIT: return HealthTick::DisplayType::CRIT;
        case DamageType::POISON: return HealthTick::DisplayType::POISON;
        default: return HealthTick::DisplayType::NORMAL;
    }
}

// Needs both a type that carries a shield and the bash animation still playing, so it must be
// asked while the blow lands. PlayHitSounds uses it to pick the sound of a shield over the
// striker's own.
bool IsShieldBash(const Unit& striker) {
    const bool hasShield = striker.type == UnitType::VORIDADA || striker.type == UnitType::VORIDADA_GOLD ||
                           striker.type == UnitType::VORIDADA_ELITE;
    return hasShield && striker.IsPlaying("Voridada-Block-Attack2");
}

// NONE means that the type has no event of its own; ReportDamageBy then reports the general one
// alone.
GameEvent DamageEventOf(UnitType type) {
    switch (type) {
        case UnitType::ZUDIREDUVE: return GameEvent::DAMAGE_ZUDIREDUVE;
        case UnitType::ARCHER: return GameEvent::DAMAGE_ARCHER;
        case UnitType::VORIDADA: return GameEvent::DAMAGE_VORIDADA;
        case UnitType::RAZEREVA: return GameEvent::DAMAGE_RAZEREVA;
        case UnitType::GIANT: return GameEvent::DAMAGE_GIANT;
        case UnitType::MINER: return GameEvent::DAMAGE_MINER;
        default: return GameEvent::NONE;
    }
}

// Counts damage for the player's side only. The general event comes first, then the one for the
// type, both with the same amount.
void ReportDamageBy(const Unit& inflictor, int amount) {
    if (!inflictor.IsOnPlayerSide()) return;
    BrindakAnalytics::ReportEvent(GameEvent::DAMAGE, amount);
    const GameEvent ofKind = DamageEventOf(inflictor.type);
    if (ofKind != GameEvent::NONE) BrindakAnalytics::ReportEvent(ofKind, amount);
}

void UnlockFirstKillAs(UnitType type) {
    switch (type) {
        case UnitType::ZUDIREDUVE:
            // A club does not count.
            if (CampaignData::GetUpgradeLevel(CampaignData::U_ZUDIREDUVE_SWORD) < 1) return;
            return AchievementsData::Unlock(Achievement::FIRST_KILL_AS_ZUDIREDUVE);
        case UnitType::ARCHER: return AchievementsData::Unlock(Achievement::FIRST_KILL_AS_ARCHER);
        case UnitType::VORIDADA: return AchievementsData::Unlock(Achievement::FIRST_KILL_AS_VORIDADA);
        case UnitType::RAZEREVA: return AchievementsData::Unlock(Achievement::FIRST_KILL_AS_RAZEREVA);
        case UnitType::GIANT: return AchievementsData::Unlock(Achievement::FIRST_KILL_AS_GIANT);
        default: return;
    }
}

// The two conditions are independent: a kill by a unit that the player steers can count under both
// events, while other units on the player's side add to KILLS alone.
void ReportKillBy(const Unit& inflictor) {
    if (inflictor.IsSteeredByPlayer()) {
        UnlockFirstKillAs(inflictor.type);
        BrindakAnalytics::ReportEvent(GameEvent::KILLS_WHILE_STEERING);
    }
    if (inflictor.IsOnPlayerSide()) BrindakAnalytics::ReportEvent(GameEvent::KILLS);
}

}  // namespace

// Lands at most one blow until hasHit is cleared again, however often it is called. The flag is
// set even when nobody was in reach, so a miss uses up the swing as well.
void Unit::Hit() {
    if (hasHit) return;
    HitWithDamage(attackDamage);
    hasHit = true;
}

// Strikes one target with the full damage and returns it, or null on a miss. The blow travels in
// the direction this unit faces, which the victim later compares with its own facing to tell
// whether it was struck from behind.
Unit* Unit::HitWithDamage(float damage) {
    Unit* target = FindTargetHit();
    if (!target) return nullptr;
    target->Damage(damage, directionFacing, this);
    Push(*target);
    if (IsSteeredByPlayer() && GetCurrentSkin().hasUserControlledSplash) {
        // The first target is handed on so that an enemy unit which took the full blow is not hit
        // by the splash as well.
        SplashDamage(target->Position(), damage * USER_CONTROLLED_SPLASH_MODIFIER, target);
    }
    return target;
}

// Pushes along x, away from this unit. Targets without a body, or which refuse to be pushed, stay
// where they are.
void Unit::Push(Unit& target) const {
    if (!target.rigidbody2d || !target.CanBePushed()) return;
    target.rigidbody2d->AddForce({attackPushPower * PUSH_FORCE_PER_POWER * Sign(target.X() - X()), 0});
}

// Picks whom a swing strikes. The behaviour's own target wins as soon as it is met within reach,
// even if another enemy is nearer; otherwise the nearest one in front is taken. With a range of 2
// and a multiplier of 1, units count within 3 and barricades within 5. Needs the ai and team that
// Init sets.
Unit* Unit::FindTargetHit() const {
    const float reach = (ai->colInFormation == 1 ? attackRangeSecondLine : attackRange) * attackRangeMultiplier;
    const Vec3 here = Position();
    Unit* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // True for the behaviour's own target, which ends the search.
    const auto consider = [&](Unit& other, float limit) {
        const float offset = other.X() - here.x;
        // Targets at the limit or behind the unit are ignored.
        if (std::abs(offset) >= limit || Sign(offset) != directionFacing) return false;
        if (std::abs(offset) < nearestDistance) {
            nearest = &other;
            nearestDistance = std::abs(offset);
        }
        return &other == ai->target;
    };
    for (Unit* enemy : team->enemyTeam->units) {
        if (std::abs(enemy->Y() - here.y) < VERTICAL_REACH && consider(*enemy, reach * REACH_TO_UNITS)) return enemy;
    }
    // Barricades are not tested for height. They compete with the units found above, because
    // nearest and nearestDistance carry over from the first loop.
    for (Barricade* barricade : Game::instance->barricades) {
        if (consider(*barricade, reach * REACH_TO_BARRICADES)) return barricade;
    }
    return nearest;
}

// Gathers the victims first and strikes them afterwards. Damage can kill, and Kill takes the unit
// off its team's list, which must not change while the loop above walks it.
void Unit::SplashDamage(Vec3 position, float amount, Unit* targetHit) {
    for (Unit* enemy : team->enemyTeam->units) {
        const float distance = glm::distance(Vec2(enemy->Position()), Vec2(position));
        if (enemy != targetHit && distance < USER_CONTROLLED_SPLASH_RANGE) targetsToHitWithSplash.emplace_back(enemy);
    }
    for (Barricade* barricade : Game::instance->barricades) {
        if (std::abs(barricade->X() - X()) < SPLASH_RANGE_TO_BARRICADES) targetsToHitWithSplash.emplace_back(barricade);
    }
    // Enemy units were added first, so barricades are the first to be dropped when the limit cuts
    // the list.
    if (std::ssize(targetsToHitWithSplash) > USER_CONTROLLED_SPLASH_HIT_LIMIT) {
        targetsToHitWithSplash.resize(USER_CONTROLLED_SPLASH_HIT_LIMIT);
    }
    // The exchange empties the member before the first blow falls, so the next splash starts with
    // no victims left over from this one.
    for (Unit* victim : std::exchange(targetsToHitWithSplash, {})) {
        victim->Damage(amount, static_cast<float>(team->direction), this);
    }
}

// Takes a blow from start to end: factors of the blow, the number shown, factors of this unit,
// perks, loss of health, reports and perhaps death. The order matters, since each step works on
// the amount that the step before has left. The inflictor may be null, as it is for reflected
// damage; then perks, life steal and reports are skipped.
void Unit::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool /*isBlockable*/,
                  DAMAGE_TYPE damageType) {
    // Also keeps a unit from being killed, and its killer from being credited, a second time.
    if (IsDead()) return;
    if (damageType != DamageType::FIRE) PlayHitSounds(inflictor);
    amount = ApplyBlowFactors(amount, direction, inflictor, isHeadShot);
    lastDamagedTime = Time::Now();
    if (team) team->lastTeamDamagedTime = Time::Now();
    // Raises normal damage alone, so fire and poison get no bonus. The type changes to CRIT before
    // ShowHit so that the number is drawn in that style.
    if (isZombie && damageType == DamageType::NORMAL && inflictor && inflictor->GetCurrentSkin().hasBonusToZombie) {
        amount *= BONUS_TO_ZOMBIE_RATIO;
        damageType = DamageType::CRIT;
    }
    // Shows the amount before ApplyOwnFactors. With a healthMutliplier of 2, a blow shown as 30
    // takes 15 from health.
    ShowHit(amount, direction, inflictor, damageType);

    amount = ApplyOwnFactors(amount);
    if (inflictor) {
        Reflect(amount, direction, *inflictor);
        SufferPerksOf(*inflictor);
    }
    health -= amount;
    lastHealthChange = Time::Now();
    if (inflictor) {
        inflictor->StealLife(amount);
        ReportDamageBy(*inflictor, static_cast<int>(amount));
    }

    // Reached by living units only, so a unit that is dead here died of this blow. The credit is
    // given before Kill clears the unit away.
    if (!IsDead()) return;
    if (inflictor) ReportKillBy(*inflictor);
    Kill(isHeadShot, static_cast<int>(direction), isHeadShot && inflictor && inflictor->type == Type::VORIDADA);
}

void Unit::PlayHitSounds(const Unit* inflictor) {
    const auto play = [this](std::string_view sound, float volume, int priority) {
        SoundManager::PlayRandomSound(sound, Position(),
                                      {.volume = volume, .priority = priority, .group = SoundGroup::DUCK2});
    };
    play(painSound, 1.5f, 200);
    // A structure always sounds of stone: its impactSound is overwritten, whatever the template
    // set. Other units play the flesh sound in addition to their own impact sound.
    if (IsStructure()) {
        impactSound = "ImpactStone"_sound;
    } else {
        play("ImpactFlesh"_sound, 0.3f, 255);
    }
    if (inflictor)
        play(IsShieldBash(*inflictor) ? std::string_view("StrikeShield"_sound) : inflictor->strikeSound, 0.3f, 254);
    play(impactSound, 0.4f, 253);
}

// Applies what depends on the blow and on how it meets this unit. Although const, it has effects
// outside the unit: it reports events and can unlock an achievement, so call it once per blow and
// not to preview damage.
float Unit::ApplyBlowFactors(float amount, float direction, const Unit* inflictor, bool isHeadShot) const {
    // The difficulty's damage factor weighs on what the player's side receives, not on what it
    // deals.
    if (IsOnPlayerSide()) amount *= Game::instance->difficultyModifers.damage;
    if (inflictor) amount *= inflictor->damageMultiplier;
    if (CanBlockAttack()) {
        if (IsSteeredByPlayer()) BrindakAnalytics::ReportEvent(GameEvent::BLOCKED_HITS);
        amount *= BLOCKED_FACTOR;
    }
    if (!inflictor) return amount;

    // A blow that travels the way the victim faces comes from behind: with both at 1, the striker
    // stands to the left of a unit that looks right. Statues have no weak side.
    if (direction == directionFacing && type != Type::STATUE) {
        amount *= FROM_BEHIND_FACTOR;
        if (inflictor->IsSteeredByPlayer()) {
            AchievementsData::Unlock(Achievement::DAMAGE_FROM_BEHIND);
            BrindakAnalytics::ReportEvent(GameEvent::HITS_FROM_BEHIND);
        }
    }
    if (type != Type::BARRICADE && inflictor->IsSteeredByItsSide()) {
        amount *= inflictor->userControlledDamageMultiplier;
        if (isHeadShot) BrindakAnalytics::ReportEvent(GameEvent::HEAD_SHOTS);
    }
    return amount;
}

// The share of maxHealth goes along with the number. Without an inflictor the number still
// appears, but neither blood nor chips do.
void Unit::ShowHit(float amount, float direction, const Unit* inflictor, DAMAGE_TYPE damageType) {
    Vec3 position = FloatingTextPosition();
    // A barricade spans the field, so its numbers show where it is struck.
    if (type == Type::BARRICADE && inflictor) position.y = position.z = inflictor->Y();
    HealthTick::Show(static_cast<int>(direction), position, static_cast<int>(amount), StyleOf(damageType),
                     amount / maxHealth);
    if (!inflictor) return;
    if (!IsStructure()) {
        AssetCache::GetEffectAt("Blood"_effect, {X(), Y(), Y()});
    } else if (StoneParticleSystem* chips = StoneParticleSystem::instance) {
        chips->EmitAt({X(), Y(), Y()});
    }
}

// Tougher units keep their maxHealth and lose less instead: dividing by a multiplier of 2 halves
// each loss. Neither divisor may be 0.
float Unit::ApplyOwnFactors(float amount) const {
    amount *= 1 / healthMutliplier;
    if (IsOnComputerSide()) amount *= 1 / Game::instance->difficultyModifers.health;
    return amount;
}

// Sends part of the damage back to the striker. Passing no inflictor is what ends the chain: the
// returned blow skips Reflect, so two units with this skin cannot bounce damage between them
// forever. As FIRE it also plays no hit sounds.
void Unit::Reflect(float amount, float direction, Unit& inflictor) const {
    if (!currentSkin || !currentSkin->hasDamageReflect || !inflictor.CanReceiveReflectDamage()) return;
    inflictor.Damage(amount * SKIN_DAMAGE_REFLECT, direction, nullptr, false, false, DamageType::FIRE);
    Log::Debug("Damge reflect on: {}", EnumName(inflictor.type));
}

// Runs before the loss of health, so even a deadly blow applies these effects; Kill then resets
// the slowed and frozen flags.
void Unit::SufferPerksOf(const Unit& inflictor) {
    const Brindak::Skin* perks = inflictor.currentSkin;
    if (!perks) return;
    if (perks->hasUserControlledBurn && inflictor.IsSteeredByItsSide()) Burn();
    if (perks->hasSlowWhenDamageEnemy) Slow();
    if (perks->hasUserControlledFreeze && inflictor.IsSteeredByPlayer()) Freeze();
}

// Does not heal on the spot: OnFrame turns the gathered lifeStealed into one heal. The cast drops
// fractions, so small blows may add nothing.
void Unit::StealLife(float damageDealt) {
    if (health >= maxHealth || !GetCurrentSkin().hasLifeSteal) return;
    AddLifeSteal(static_cast<int>(damageDealt * LIFESTEAL_RATIO));
}

}  // namespace game
