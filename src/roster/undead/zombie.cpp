/*
 * Carries an undead from the ground through walking, attacking and crawling to its death. Init
 * readies a unit for each life and gives it a ZombieAi, which calls Attack and PounceAttack; these
 * only start animations, and Hit later deals the blow or starts a throw, a summoning or a
 * conversion. What the zombie is doing is mostly read back from the animation that plays and how
 * far it has run, so the animation lists and the shares below decide its behaviour. Crawling swaps
 * all the current lists together, and the first killing blow may lead there instead of to death.
 */
#include "roster/undead/zombie.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/units/health_bar.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/endless/endless_deads.h"
#include "progress/achievements_data.h"
#include "progress/endless_deads_data.h"
#include "roster/projectiles/arrow.h"
#include "roster/undead/conversion_channel.h"
#include "roster/undead/zombie_ai.h"
#include "roster/units/archer_ai.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

/// The shares of their length during which animations count as running.
constexpr float ATTACK_SHARE = 0.9f, POUNCE_SHARE = 0.6f, UNPUSHABLE_RISE_SHARE = 0.97f, RISE_SHARE = 0.98f;
/// Long enough for a pooled copy to leave the pose in which it died.
constexpr float HIDDEN_SECONDS = 0.1f;
constexpr float CRAWL_GRACE_SECONDS = 1.5f, KNOCK_DOWN_SECONDS = 1.5f, RISE_KNOCK_DISTANCE = 1;
constexpr float CRAWLING_BAR_HEIGHT = 0.55f;
constexpr float GUTS_SPEED = 12, BLIND_THROW_ANGLE = 45, SHORTEST_THROW = 0.9f, THROW_SPREAD = 0.05f;
constexpr float LONGEST_SILENCE = 20;

}  // namespace

ENGINE_REGISTER(Zombie);

// The limits protect later arithmetic as well as balance: SummonWait divides by
// numSummonsTillMinCooldown, which therefore starts at 1.
void Zombie::Describe(Schema<Zombie>& schema) {
    schema.Extends<Unit>()
        .Field("isZombie", &Zombie::isZombie)
        .Field("normalWalkAnimations", &Zombie::normalWalkAnimations)
        .Field("normalAttackAnimations", &Zombie::normalAttackAnimations)
        .Field("normalStandAnimations", &Zombie::normalStandAnimations)
        .Field("normalDeathAnimations", &Zombie::normalDeathAnimations)
        .Field("normalFallAnimations", &Zombie::normalFallAnimations)
        .Field("baseWalkPower", &Zombie::baseWalkPower)
        .Above(0)
        .Field("walkPowerVariation", &Zombie::walkPowerVariation)
        .AtLeast(0)
        .Field("runScalingFactor", &Zombie::runScalingFactor)
        .Above(0)
        .Field("isImmuneToHeadShots", &Zombie::isImmuneToHeadShots)
        .Field("isRiser", &Zombie::isRiser)
        .Field("riseAnimation", &Zombie::riseAnimation)
        .Field("isAbleToCrawl", &Zombie::isAbleToCrawl)
        .Field("isAlwaysCrawler", &Zombie::isAlwaysCrawler)
        .Field("crawlPower", &Zombie::crawlPower)
        .Above(0)
        .Field("transitionToCrawlModeAnimation", &Zombie::transitionToCrawlModeAnimation)
        .Field("crawlWalkAnimations", &Zombie::crawlWalkAnimations)
        .Field("crawlAttackAnimations", &Zombie::crawlAttackAnimations)
        .Field("crawlStandAnimations", &Zombie::crawlStandAnimations)
        .Field("crawlDeathAnimations", &Zombie::crawlDeathAnimations)
        .Field("crawlFallAnimations", &Zombie::crawlFallAnimations)
        .Field("canPounce", &Zombie::canPounce)
        .Field("pounceAttackDamage", &Zombie::pounceAttackDamage)
        .AtLeast(0)
        .Field("POUNCE_ATTACK_COOLDOWN", &Zombie::POUNCE_ATTACK_COOLDOWN)
        .AtLeast(0)
        .Field("pounceAttackAnimations", &Zombie::pounceAttackAnimations)
        .Field("isRangedZombie", &Zombie::isRangedZombie)
        .Field("zombieThrowAnimation", &Zombie::zombieThrowAnimation)
        .Field("isSummoner", &Zombie::isSummoner)
        .Field("summonCooldown", &Zombie::summonCooldown)
        .AtLeast(0)
        .Field("summonMinCooldown", &Zombie::summonMinCooldown)
        .AtLeast(0)
        .Field("numSummonsTillMinCooldown", &Zombie::numSummonsTillMinCooldown)
        .AtLeast(1)
        .Field("isAbleToConvert", &Zombie::isAbleToConvert)
        .Field("convertCooldown", &Zombie::convertCooldown)
        .AtLeast(0);
}

void Zombie::CheckAttacks(Problems& problems) const {
    // Each walker draws its power from this span, and one of none would stand still.
    problems.Require(walkPowerVariation < baseWalkPower,
                     fmt::format("walkPowerVariation ({}) must be below baseWalkPower ({}), or a walker may not move",
                                 walkPowerVariation, baseWalkPower));
    for (const Animations& names :
         {normalWalkAnimations, normalStandAnimations, crawlWalkAnimations, crawlStandAnimations}) {
        problems.Require(names.size() == 1, "each walk and stand list must hold exactly one name");
        CheckAnimations(problems, "walking and standing", names);
    }
    // Attack and PounceAttack pick from these lists, so each needs an entry. The two single names
    // are wrapped in a list to go through the same check.
    for (const Animations& names :
         {normalAttackAnimations, normalDeathAnimations, normalFallAnimations, crawlAttackAnimations,
          crawlDeathAnimations, crawlFallAnimations, pounceAttackAnimations,
          Animations{riseAnimation, transitionToCrawlModeAnimation}}) {
        problems.Require(!names.empty(), "a list of animations is empty");
        CheckAnimations(problems, "fighting and dying", names);
    }
    // The limits are the shares that IsAttacking and IsInPounceAttack use. A pounce whose "Hit"
    // came after 0.6 of its length would no longer count as a pounce in Strike, and would deal
    // attackDamage without the stun.
    CheckEvent(problems, normalAttackAnimations, "Hit", 0, ATTACK_SHARE);
    CheckEvent(problems, crawlAttackAnimations, "Hit", 0, ATTACK_SHARE);
    CheckEvent(problems, pounceAttackAnimations, "Hit", 0, POUNCE_SHARE);
    problems.Require(!isRangedZombie || std::ranges::count(normalAttackAnimations, zombieThrowAnimation) > 0,
                     "normalAttackAnimations must hold zombieThrowAnimation, or the throw is cut off before it fires");
    // Only a zombie that throws needs a figure fit for shooting, so the others skip this check.
    if (const auto* figure = GetComponentInChildren<SkeletonAnimation>(); figure && isRangedZombie) {
        Arrow::CheckShooter(figure->Data());
    }
    problems.Require(numSummonsTillMinCooldown > 0, "numSummonsTillMinCooldown must be above 0");
}

void Zombie::Init(Team* newTeam) {
    // Must be read before the base Init. Only in the first life is the bar sure to stand at its
    // upright height; a later life may find it lowered by SetHealthBarHeight.
    const bool isFirstLife = !hasInited;
    Unit::Init(newTeam);
    if (isFirstLife) uprightHealthBarY = healthBar->GetObject().LocalPosition().y;
    // Undoes the crawl of an earlier life. It needs uprightHealthBarY, so it cannot move above the
    // line that stores it.
    StandUpright();
    isZombie = true;
    skeletonAnimation->timeScale = 1;
    hasBeenFrozen = hasBeenSlowed = false;
    freezeStartTime = slowStartTime = NEVER;
    // Spreads the speed evenly around the base: with 60 and 5, a draw of 0 gives 55, 0.5 gives 60,
    // and values near 1 come close to 65.
    runPower = baseWalkPower - walkPowerVariation + Random().Value() * 2 * walkPowerVariation;
    ai = std::make_shared<ZombieAi>(*this);
    skeletonRenderer->SetEnabled(false);
    CallAfter("EnableRenderer", HIDDEN_SECONDS, [this] { EnableRenderer(); });
    if (isRiser) PlayAnimation(riseAnimation, false);
    // Has to follow StandUpright and the draw of runPower, since it overrides the results of both.
    if (isAlwaysCrawler) SwitchToCrawl();
    numberOfSummons = 0;
}

void Zombie::EnableRenderer() {
    skeletonRenderer->SetEnabled(true);
    // A disabled skeleton does not advance, and would now fade in from the pose in which it was hidden.
    skeletonAnimation->Advance(HIDDEN_SECONDS);
}

// The counterpart of SwitchToCrawl. A list that is swapped in one must be swapped in the other
// too, or a reused zombie keeps part of its crawl. The speed is not restored here; Init draws it
// anew.
void Zombie::StandUpright() {
    isInCrawlMode = false;
    runAnimations = normalWalkAnimations;
    attackAnimations = normalAttackAnimations;
    standAnimations = normalStandAnimations;
    deathAnimations = normalDeathAnimations;
    fallAnimations = normalFallAnimations;
    SetHealthBarHeight(1);
}

// Reached from Init for those that always crawl, and from Kill when a blow would have ended the
// upright zombie. IsAttacking counts the transition as busy, so no new attack should cut into it.
void Zombie::SwitchToCrawl() {
    isInCrawlMode = true;
    runAnimations = crawlWalkAnimations;
    attackAnimations = crawlAttackAnimations;
    standAnimations = crawlStandAnimations;
    deathAnimations = crawlDeathAnimations;
    fallAnimations = crawlFallAnimations;
    runPower = crawlPower;
    SetHealthBarHeight(CRAWLING_BAR_HEIGHT);
    PlayAnimation(transitionToCrawlModeAnimation, false);
}

// Works from the stored upright height, not the present one, so repeated calls do not add up:
// asking for 0.55 twice still gives 0.55 of the upright height.
void Zombie::SetHealthBarHeight(float share) {
    Object& bar = healthBar->GetObject();
    const Vec3 place = bar.LocalPosition();
    bar.SetLocalPosition({place.x, uprightHealthBarY * share, place.z});
}

void Zombie::OnStep() {
    // The push is renewed in each step while the pounce counts as running. The drag is held at
    // runningDrag only until Strike sets hasPounceHit; the push goes on after that.
    if (IsInPounceAttack()) {
        if (!hasPounceHit) rigidbody2d->SetDrag(runningDrag);
        rigidbody2d->AddForce({Sign(directionFacing) * pouncePower, 0});
    }
    Moan();
    Unit::OnStep();
}

// The timer is static, which is why a const method can move it and why one moan delays the whole
// horde. At its starting value of 0 the first call only draws a wait and makes no sound. The wait
// is a random part of 20 seconds, so a draw of 0.25 gives 5.
void Zombie::Moan() const {
    if (Time::Now() <= nextZombieWalkingNoiseTime) return;
    if (nextZombieWalkingNoiseTime != 0) {
        SoundManager::PlayRandomSound("DeadsWalking"_sound, Position(), {.priority = 60, .group = SoundGroup::DUCK2});
    }
    nextZombieWalkingNoiseTime = Time::Now() + CosmeticRandom().Value() * LONGEST_SILENCE;
}

void Zombie::OnFrame() {
    // Notices that the channel has ended, by whatever cause, and starts the cooldown from that
    // moment. Clearing the reference makes this happen once for each conversion.
    if (currentConversionChannel && !IsChannelingConversion()) {
        currentConversionChannel = nullptr;
        lastConvertEndTime = Time::Now();
    }
    Unit::OnFrame();
}

// Ends slightly before the rise stops counting as an attack in IsAttacking (0.97 against 0.98), so
// the zombie can be pushed a little before it is free to act.
bool Zombie::IsRising() const {
    return IsPlaying(riseAnimation) && IsBefore(UNPUSHABLE_RISE_SHARE);
}

bool Zombie::IsInPounceAttack() const {
    return IsPlaying(pounceAttackAnimations) && IsBefore(POUNCE_SHARE);
}

bool Zombie::IsChannelingConversion() const {
    // The pool may already have handed a finished channel to another caster.
    const ConversionChannel* channel = currentConversionChannel;
    return channel && channel->IsChanneling() && channel->caster == this;
}

// Each kind of animation has its own cut-off. If each lasted one second, an attack would count
// until 0.9, a rise until 0.98 and a pounce until 0.6. The argument has no effect here.
bool Zombie::IsAttacking(bool) const {
    const bool isBusy =
        IsPlaying(attackAnimations) || IsPlaying(crawlAttackAnimations) || IsPlaying(transitionToCrawlModeAnimation);
    return (isBusy && IsBefore(ATTACK_SHARE)) || (IsPlaying(riseAnimation) && IsBefore(RISE_SHARE)) ||
           IsInPounceAttack();
}

bool Zombie::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    return IsInPounceAttack() || Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

// Slides from the first wait to the second as summons add up. With waits of 5 and 2 over 20
// summons, it is 5 seconds at none, 3.5 after 10 and 2 after 20. Without the casts, the integer
// division would give 0 until the twentieth.
float Zombie::SummonWait() const {
    return Lerp(summonCooldown, summonMinCooldown,
                static_cast<float>(numberOfSummons) / static_cast<float>(numSummonsTillMinCooldown));
}

// PounceAttack asks this too, so a summoner that is waiting, or a caster in the middle of a
// conversion, does not pounce either.
bool Zombie::CanAttack() const {
    if (isSummoner && Time::Now() - lastSummonTime < SummonWait()) return false;
    return !IsChannelingConversion() && Unit::CanAttack();
}

void Zombie::Attack() {
    if (!CanAttack()) return;
    RemoveAllArrows();
    if (isRangedZombie && !isInCrawlMode) {
        PlayAnimation(zombieThrowAnimation, false);
        // Rearms Hit, which lets a single shot through until this is cleared again.
        hasShot = false;
    } else {
        PlayAnimation(PickOne(attackAnimations), false);
    }
    TurnToTarget();
}

void Zombie::PounceAttack() {
    // ZombieAi may call this in every update in which the target is lined up. Refused calls change
    // nothing, and the cooldown counts from the start of the last pounce, not from its end.
    if (!CanAttack() || Time::Now() - lastPounceAttack <= POUNCE_ATTACK_COOLDOWN) return;
    hasPounceHit = false;
    PlayAnimation(PickOne(pounceAttackAnimations), false);
    lastPounceAttack = Time::Now();
}

void Zombie::Hit() {
    if (!isRangedZombie) return Strike();
    // The exchange marks the shot as taken and returns the old value: the first call finds false
    // and shoots, a second finds true and does nothing.
    if (!std::exchange(hasShot, true)) Shoot();
}

void Zombie::Strike() {
    hasPounceHit = true;
    // Asked once, before the blow, so that the damage and the knock-down agree on whether this was
    // a pounce.
    const bool isPounce = IsInPounceAttack();
    Unit* victim = HitWithDamage(isPounce ? pounceAttackDamage : attackDamage);
    if (victim && isPounce) victim->Stun(KNOCK_DOWN_SECONDS, true);
}

// One throw has one outcome. A conversion that is due goes first, then a summoning, and guts are
// what is left.
void Zombie::Shoot() {
    if (isAbleToConvert && Time::Now() - lastConvertEndTime > convertCooldown) {
        Convert();
    } else if (isSummoner) {
        SpawnRiser();
    } else {
        SpawnArrow();
    }
}

void Zombie::Convert() {
    Unit* victim = ai->target;
    // Leaves the channel and lastConvertEndTime as they were, so the cooldown does not start again
    // and a later throw can try once more.
    if (!victim || victim->type == Type::STATUE) return;
    currentConversionChannel = AssetCache::GetEffect("ConversionChannel"_effect).GetComponent<ConversionChannel>();
    currentConversionChannel->ChannelStart(*this, *victim);
}

void Zombie::SpawnRiser() {
    auto* night = dynamic_cast<EndlessDeads*>(Level::instance.Get());
    // The cast gives null when the level is of another kind. Returning here also keeps the summon
    // from being counted.
    if (!night) return;
    night->RiserSpawn(false);
    // Only a summoner keeps the count and the time that SummonWait and CanAttack read.
    if (!isSummoner) return;
    ++numberOfSummons;
    lastSummonTime = Time::Now();
}

void Zombie::SpawnArrow() {
    bool isInReach = false;
    const float aim =
        ai->target ? ArcherAi::AimAngle(std::abs(ai->target->X() - X()), GUTS_SPEED, isInReach) : BLIND_THROW_ANGLE;
    // Lowers the aimed angle to between 0.9 and 0.95 of itself. A blind throw at 45 degrees thus
    // leaves at 40.5 to 42.75.
    const float elevation = std::abs(aim) * (SHORTEST_THROW + THROW_SPREAD * Random().Value()) * DEGREES_TO_RADIANS;
    Arrow::Shoot("Guts"_effect, *this, attackDamage, {directionFacing * std::cos(elevation), std::sin(elevation)}, 1);
}

// The victim is the first in the list of enemies within reach, not the nearest one. The sign of
// the difference in X makes the blow point away from the zombie.
void Zombie::KnockBackAroundRise() {
    const auto& enemies = team->enemyTeam->units;
    const auto near = std::ranges::find_if(
        enemies, [this](const Unit* enemy) { return DistanceBetween(*this, *enemy) < RISE_KNOCK_DISTANCE; });
    if (near == enemies.end()) return;
    Unit& victim = **near;
    victim.Damage(attackDamage, Sign(victim.X() - X()), this);
    victim.Stun(KNOCK_DOWN_SECONDS, true);
}

void Zombie::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                    DAMAGE_TYPE damageType) {
    if (Time::Now() - timeStartedCrawling < CRAWL_GRACE_SECONDS) return;
    // The blow counts as a head shot only against an upright zombie without immunity; otherwise it
    // is passed on as an ordinary one.
    Unit::Damage(amount, direction, inflictor, isHeadShot && !isInCrawlMode && !isImmuneToHeadShots, isBlockable,
                 damageType);
    // Has to be asked after Unit::Damage, since the blow just dealt may be the deadly one.
    if (IsDead() && type == Type::ZOMBIE_VOSS && inflictor && inflictor->IsSteeredByPlayer()) {
        AchievementsData::Unlock(AchievementsData::AchievementType::ENDLESS_DEAD_KILL_VOSS_WITH_USER);
    }
}

// A conversion is broken off first, even if the zombie then crawls on. Refilling the health and
// returning before the counters means that a zombie which crawls is counted once, at its real
// death. Head shots of either sort skip the crawl, and isInCrawlMode keeps it from happening twice
// in one life.
void Zombie::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    if (IsChannelingConversion()) currentConversionChannel->ChannelFinish();
    if (isAbleToCrawl && !isInCrawlMode && !isHeadShot && !isSpearHeadShot) {
        health = maxHealth;
        return SwitchToCrawl();
    }
    EndlessDeadsData::SetZombiesKilled(EndlessDeadsData::_zombiesKilled() + 1);
    EndlessDeadsData::SetTotalZombiesKilled(EndlessDeadsData::_totalZombiesKilled() + 1);
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
}

// Leaders shrug off the stun and the fall together, while damage still reaches them by its own
// way.
void Zombie::Stun(float t, bool shouldFall) {
    if (!IsLeaderKind(type)) Unit::Stun(t, shouldFall);
}

}  // namespace game
