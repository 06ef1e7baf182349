/*
 * Drives a sword fighter's two attacks, the swing and the jump, and the stats behind them. Init
 * hands the configured numbers to KeepOriginal, raises them for the player's side and attaches the
 * AI, which starts jumps through JumpAttack. Both attacks end in Hit, and the flags hasHit and
 * hasJumpAttackHit carry the state between starting an attack, landing it and OnStep's choice of
 * drag. Rage is looked up afresh wherever it counts, so no field here remembers it.
 */
#include "roster/units/zudireduve.h"

#include "battle/powers/boosts.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/skeleton/animation_state.h"
#include "progress/achievements_data.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr const char *SPEED_UPGRADE = "zudireduve_speed", *SWORD_UPGRADE = "zudireduve_sword";
constexpr UpgradeSlot SLOTS[]{{Unit::SLOT_HELMET, SPEED_UPGRADE}, {Unit::SLOT_WEAPON, SWORD_UPGRADE}};
constexpr Wardrobe WARDROBE{Brindak::Skin::SkinableUnit::ZUDIREDUVE, SLOTS};
/// The share of a swing or a jump during which it counts as attacking.
constexpr float ATTACK_SHARE = 0.8f;

// The result is null while no such rage is active for the unit, so callers test it before they
// read a factor.
const ZudireduveRage* RageOf(const Unit& unit) {
    return ActivePower<ZudireduveRage>(unit, ShopData::Item::ZUDIREDUVE_RAGE);
}

}  // namespace

ENGINE_REGISTER(Zudireduve);

void Zudireduve::Describe(Schema<Zudireduve>& schema) {
    schema.Extends<Unit>()
        .Field("jumpAttackDamage", &Zudireduve::jumpAttackDamage)
        .AtLeast(0)
        .Field("jumpAttackAnimations", &Zudireduve::jumpAttackAnimations)
        .Field("zudireduveDamagePercentagePerLevel", &Zudireduve::zudireduveDamagePercentagePerLevel)
        .AtLeast(0)
        .Field("zudireduveSpeedPercentagePerLevel", &Zudireduve::zudireduveSpeedPercentagePerLevel)
        .AtLeast(0)
        .Field("zudireduveHealthPercentagePerLevel", &Zudireduve::zudireduveHealthPercentagePerLevel)
        .AtLeast(0)
        .Field("rageParticleEffect", &Zudireduve::rageParticleEffect)
        .Field("rageRunningDragDecrease", &Zudireduve::rageRunningDragDecrease)
        .AtLeast(0);
}

void Zudireduve::CheckAttacks(Problems& problems) const {
    Unit::CheckAttacks(problems);
    CheckAnimations(problems, "jumpAttackAnimations", jumpAttackAnimations);
    // Hit chooses the jump's damage by asking IsInJumpAttack, which turns false at this share, so
    // a later event would deal only the swing's damage.
    CheckEvent(problems, jumpAttackAnimations, "Hit", 0, ATTACK_SHARE);
    problems.Require(!jumpAttackAnimations.empty(), "a sword fighter needs a jump attack");
    problems.Require(rageParticleEffect, "a sword fighter needs a rageParticleEffect");
    problems.Require(
        rageRunningDragDecrease < runningDrag,
        fmt::format("rageRunningDragDecrease ({}) must be below runningDrag ({}), or a raging sword fighter "
                    "has no top speed",
                    rageRunningDragDecrease, runningDrag));
}

void Zudireduve::Init(Team* newTeam) {
    // ApplyUpgrades changes just these four fields in place, so KeepOriginal must see them before
    // it runs.
    KeepOriginal(*this, runningDrag, originalRunningDrag);
    KeepOriginal(*this, attackDamage, originalAttackDamage);
    KeepOriginal(*this, jumpAttackDamage, originalJumpAttackDamage);
    KeepOriginal(*this, maxHealth, originalMaxHealth);
    Unit::Init(newTeam);
    // Units of the other side fight with the configured numbers.
    if (IsOnPlayerSide()) ApplyUpgrades();
    ai = std::make_shared<ZudireduveAi>(*this);
}

void Zudireduve::ApplyUpgrades() {
    maxHealth += UpgradeGain(maxHealth, zudireduveHealthPercentagePerLevel, SPEED_UPGRADE);
    // Health is copied after the raise, or the fighter would start below its new maximum.
    health = maxHealth;
    // Less drag means a faster run, so this gain is subtracted.
    runningDrag -= UpgradeGain(runningDrag, zudireduveSpeedPercentagePerLevel, SPEED_UPGRADE);
    // Both damages are rounded down to whole numbers: 25 with a gain of 7.5 makes 32.5 and is
    // stored as 32.
    for (float* damage : {&attackDamage, &jumpAttackDamage}) {
        *damage = std::floor(*damage + UpgradeGain(*damage, zudireduveDamagePercentagePerLevel, SWORD_UPGRADE));
    }
}

// The steered unit jumps without a cooldown and unlocks the achievement. Any other must wait more
// than 10 seconds: after a jump at 30 it is refused at 40 and accepted just after.
void Zudireduve::JumpAttack() {
    if (!CanAttack()) return;
    if (IsSteeredByPlayer()) {
        AchievementsData::Unlock(AchievementsData::AchievementType::SWORD_JUMP);
    } else if (Time::Now() - lastJumpAttack <= JUMP_ATTACK_COOLDOWN) {
        return;
    }
    hasJumpAttackHit = false;
    PlayAnimation(Random().Pick(jumpAttackAnimations), false);
    lastJumpAttack = Time::Now();
    // Without this, Hit would return at once when the previous attack had landed.
    hasHit = false;
}

bool Zudireduve::IsInJumpAttack() const {
    return IsPlaying(jumpAttackAnimations) && IsBefore(ATTACK_SHARE);
}

void Zudireduve::OnStep() {
    ShowCarriedEffect(*rageParticleEffect, RageOf(*this), *this);
    if (IsInJumpAttack()) {
        // Until the jump's blow lands, plain running drag applies, without rage's decrease. The
        // push below goes on through the whole jump.
        if (!hasJumpAttackHit) rigidbody2d->SetDrag(runningDrag);
        rigidbody2d->AddForce({Sign(directionFacing) * runPower, 0});
    }
    Unit::OnStep();
}

void Zudireduve::UpdateDrag() {
    const bool isRushing = RageOf(*this) && !HasBlockingDrag();
    rigidbody2d->SetDrag(DragOr(isRushing ? runningDrag - rageRunningDragDecrease : runningDrag));
}

void Zudireduve::Attack() {
    if (!CanAttack()) return;
    Unit::Attack();
    // The speed is set after Unit::Attack, so that it falls on the swing just begun.
    if (const ZudireduveRage* rage = RageOf(*this)) Track()->timeScale = rage->zudireduveAttackSpeedIncrease;
}

// One attack deals one blow, however often the event arrives. Rage multiplies the damage only on
// the player's side: 40 with a factor of 1.5 deals 60.
void Zudireduve::Hit() {
    if (hasHit) return;
    hasJumpAttackHit = true;
    const ZudireduveRage* rage = IsOnPlayerSide() ? RageOf(*this) : nullptr;
    const float factor = rage ? rage->zudireduveDamageIncrease : 1;
    HitWithDamage(factor * (IsInJumpAttack() ? jumpAttackDamage : attackDamage));
    hasHit = true;
}

void Zudireduve::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    rageParticleEffect->SetActive(false);
}

bool Zudireduve::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    return IsInJumpAttack() || Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

bool Zudireduve::IsAttacking(bool) const {
    return (IsInAttackAnimation() && IsBefore(ATTACK_SHARE)) || IsInJumpAttack();
}

void Zudireduve::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    WARDROBE.Dress(*this, skeleton);
}

void Zudireduve::SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) {
    WARDROBE.DressPreview(*this, skeleton, previewed, level);
}

ZudireduveAi::ZudireduveAi(Zudireduve& driven) : Ai(driven), fighter(&driven), rigidbody2d(driven.rigidbody2d) {}

void ZudireduveAi::Update() {
    // This may be tried at each update, because JumpAttack itself turns down a jump that comes too
    // early.
    if (WouldJumpLand()) fighter->JumpAttack();
    Ai::Update();
}

bool ZudireduveAi::WouldJumpLand() {
    constexpr float LEAST_SPEED = 2, TARGET_LEAD_TIME = 0.8f, X_WINDOW = 0.05f, Y_WINDOW = 0.3f;
    const float velocity = rigidbody2d->Velocity().x;
    if (colInFormation > 1 || !target || std::abs(velocity) <= LEAST_SPEED) return false;
    // A fighter at 10 with velocity 4 reaches 14 in a second. A spot at 12.4 whose target moves at
    // 2 leads to 12.4 + 0.8 * 2 = 14, so the jump is on if their heights differ by less than 0.3.
    const float spot = GetTargetAttackSpot(*target, *unit).x + TARGET_LEAD_TIME * VelocityX(*target);
    return std::abs(spot - (unit->X() + velocity)) < X_WINDOW && std::abs(unit->Y() - target->Y()) < Y_WINDOW;
}

}  // namespace game
