/*
 * Runs a fighter that can throw its spear once, then fights with a sword at shorter reach until it
 * re-arms. ThrowSpear and Attack only start animations; Hit, guarded by hasHit, either launches
 * the spear or deals the blow. The launch empties the hand, and a delayed call draws the sword.
 * Each step then checks whether the spear may come back, which undoes the changes made by the
 * throw. Upgrades are applied in Init, and only on the player's side.
 */
#include "roster/units/voridada.h"

#include "battle/asset_cache.h"
#include "battle/powers/boosts.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/presentation/spear_upgrade_picker.h"
#include "progress/achievements_data.h"
#include "roster/projectiles/arrow.h"
#include "roster/units/kind_rules.h"
#include "roster/units/voridada_ai.h"

namespace game {

namespace {

constexpr const char *SPEAR_UPGRADE = "voridada_spear", *SHIELD_UPGRADE = "voridada_shield",
                     *HELMET_UPGRADE = "voridada_helmet";
constexpr UpgradeSlot SLOTS[]{
    {Unit::SLOT_WEAPON, SPEAR_UPGRADE}, {Unit::SLOT_HELMET, HELMET_UPGRADE}, {Unit::SLOT_ARROW, SHIELD_UPGRADE}};
constexpr Wardrobe WARDROBE{Brindak::Skin::SkinableUnit::VORIDADA, SLOTS};
constexpr float ATTACK_SHARE = 0.8f, THROW_SHARE = 0.95f;
constexpr float THROW_ELEVATION = 5 * DEGREES_TO_RADIANS;
constexpr float SWORD_REACH = 0.85f, SWORD_DRAW_TIME = 0.36666667f, REARM_TIME = 10;

const VoridadaMadness* MadnessOf(const Unit& unit) {
    return ActivePower<VoridadaMadness>(unit, ShopData::Item::VORIDADA_MADNESS);
}

}  // namespace

ENGINE_REGISTER(Voridada);

void Voridada::Describe(Schema<Voridada>& schema) {
    schema.Extends<Unit>()
        .Field("shieldUpgradePercentagePerLevel", &Voridada::shieldUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("helmetUpgradePercentagePerLevel", &Voridada::helmetUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("spearDamageUpgradePercentagePerLevel", &Voridada::spearDamageUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("blockChanceUpgradePercentargePerLevel", &Voridada::blockChanceUpgradePercentargePerLevel)
        .AtLeast(0)
        .Field("sword", &Voridada::sword)
        .Field("spearThrowAnimation", &Voridada::spearThrowAnimation)
        .Field("voridadaBlockChance", &Voridada::voridadaBlockChance)
        .Between(0, 1)
        .Field("madnessEffect", &Voridada::madnessEffect)
        .Field("spearDamage", &Voridada::spearDamage)
        .AtLeast(0);
}

void Voridada::CheckAttacks(Problems& problems) const {
    Unit::CheckAttacks(problems);
    CheckAnimations(problems, "spearThrowAnimation", {spearThrowAnimation});
    // Hit takes a strike for a throw only within this share of the animation, so a later event
    // would deal a plain blow and keep the spear.
    CheckEvent(problems, {spearThrowAnimation}, "Hit", 0, THROW_SHARE);
    const auto* figure = GetComponentInChildren<SkeletonAnimation>();
    problems.Require(figure && figure->Data().HasAttachment(SLOT_WEAPON, sword), "the sword is not an attachment");
    if (figure) Arrow::CheckShooter(figure->Data());
    // OnStep and Kill use the effect without a check, so it must be set.
    problems.Require(madnessEffect, "a spear fighter needs a madnessEffect");
}

void Voridada::Init(Team* newTeam) {
    // Init can run more than once on a copy, so the original values are dealt with before
    // ApplyUpgrades raises them; otherwise each life would add its gains to those of the last.
    KeepOriginal(*this, attackDamage, originalAttackDamage);
    KeepOriginal(*this, maxHealth, originalMaxHealth);
    KeepOriginal(*this, voridadaBlockChance, originalVoridadaBlockChance);
    Unit::Init(newTeam);
    if (IsOnPlayerSide()) ApplyUpgrades();
    // Health is filled after the upgrades, so that it matches the raised maximum.
    health = maxHealth;
    swordToAttach = sword;
    hasThrownSpear = false;
    attackRangeMultiplier = 1;
    ai = std::make_shared<VoridadaAi>(*this);
}

void Voridada::ApplyUpgrades() {
    attackDamage =
        std::floor(attackDamage + UpgradeGain(attackDamage, spearDamageUpgradePercentagePerLevel, SPEAR_UPGRADE));
    // Both gains are worked out from the maximum before either is added. If each comes to a fifth
    // of 100, the result is 140, not 144.
    maxHealth += UpgradeGain(maxHealth, shieldUpgradePercentagePerLevel, SHIELD_UPGRADE) +
                 UpgradeGain(maxHealth, helmetUpgradePercentagePerLevel, HELMET_UPGRADE);
    // The base of 1 makes the gain a plain addition to the chance, so it helps even a fighter
    // whose chance is 0.
    voridadaBlockChance += UpgradeGain(1, blockChanceUpgradePercentargePerLevel, SHIELD_UPGRADE);
}

bool Voridada::ThrowSpear() {
    if (!CanAttack() || hasThrownSpear) return false;
    // Hit ignores everything while this is set, so a flag left over from the last blow would
    // swallow the throw.
    hasHit = false;
    if (IsSteeredByPlayer()) AchievementsData::Unlock(AchievementsData::AchievementType::THROW_A_SPEAR);
    PlayAnimation(spearThrowAnimation, false);
    // hasThrownSpear is still false here. It is set when the spear leaves the hand, so a throw
    // broken off before that costs nothing.
    return true;
}

bool Voridada::IsThrowingSpear() const {
    return IsPlaying(spearThrowAnimation) && IsBefore(THROW_SHARE);
}

void Voridada::Attack() {
    if (!CanAttack()) return;
    Unit::Attack();
    // The speed goes on the track after Unit::Attack has started the swing. The check at the top
    // keeps a refused attack from speeding up some other animation.
    if (const VoridadaMadness* madness = MadnessOf(*this)) Track()->timeScale = madness->voridadaAttackSpeedIncrease;
}

void Voridada::Hit() {
    if (hasHit) return;
    if (IsThrowingSpear()) {
        SpawnSpear();
    } else {
        // The damage bonus is for the player's side only, while the faster swing in Attack has no
        // such condition.
        const VoridadaMadness* madness = IsOnPlayerSide() ? MadnessOf(*this) : nullptr;
        HitWithDamage((madness ? madness->voridadaDamageIncrease : 1) * attackDamage);
    }
    // One swing or throw lands once, even if its animation raises the event again.
    hasHit = true;
}

void Voridada::SpawnSpear() {
    const float damage = spearDamage * (IsSteeredByItsSide() ? userControlledDamageMultiplier : 1);
    // Only the horizontal part follows the facing, so the spear climbs by 5 degrees to either
    // side: facing left gives about (-0.996, 0.087).
    const Vec2 heading{directionFacing * std::cos(THROW_ELEVATION), std::sin(THROW_ELEVATION)};
    Arrow::Shoot("Spear"_effect, *this, damage, heading, 1).GetComponent<SpearUpgradePicker>()->SetSpear(1);

    // The name must be read before the hand is emptied, or Rearm would have nothing to put back.
    spearToReattach = HeldWeapon();
    Hold("");
    hasThrownSpear = true;
    timeSpearThrown = Time::Now();
    // The sword reaches less far: a range of 2 becomes 1.7.
    attackRangeMultiplier = SWORD_REACH;
    CallAfter("PullOutSword", SWORD_DRAW_TIME, [this] { PullOutSword(); });
}

void Voridada::PullOutSword() {
    // The sword goes only into an empty hand, so a weapon put there during the delay is not
    // replaced.
    if (HeldWeapon().empty()) Hold(swordToAttach);
}

void Voridada::OnStep() {
    ShowCarriedEffect(*madnessEffect, MadnessOf(*this), *this);
    if (hasThrownSpear && MayRearm()) Rearm();
    Unit::OnStep();
}

bool Voridada::MayRearm() const {
    // Behind the wall the spear returns at once, but not before the sword is drawn; an empty hand
    // has to wait for PullOutSword.
    if (team->IsBehindWall(X()) && HeldWeapon() == swordToAttach) return true;
    const bool rearmsInTheField =
        prefabType == Type::VORIDADA_GOLD || HasAvatarPerk(*this, TournamentData::AvatarType::VORIDADA);
    // Out in the field only the gold kind or the holder of the perk re-arms, more than 10 seconds
    // after the throw.
    return rearmsInTheField && Time::Now() - timeSpearThrown > REARM_TIME;
}

void Voridada::Rearm() {
    Hold(spearToReattach);
    attackRangeMultiplier = 1;
    hasThrownSpear = false;
}

std::string Voridada::HeldWeapon() const {
    return skeletonAnimation->GetSkeleton().AttachmentName(SLOT_WEAPON);
}

void Voridada::Hold(std::string_view weapon) {
    skeletonAnimation->GetSkeleton().SetAttachment(SLOT_WEAPON, weapon);
}

void Voridada::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                      DAMAGE_TYPE damageType) {
    // A beam goes on burning the spot where its target fell.
    if (IsDead()) return;
    // A blocked blow does no damage at all. With a chance of 0.3, about three in ten blockable
    // blows are stopped, while one that is not blockable gets through whatever the roll.
    if (Random().Chance(voridadaBlockChance) && isBlockable) {
        ShowBlockedBlow(*this);
    } else {
        Unit::Damage(amount, direction, inflictor, isHeadShot, isBlockable, damageType);
    }
}

void Voridada::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    // OnStep shows this effect during the madness, so it is switched off here to keep it from
    // lingering on the body.
    madnessEffect->SetActive(false);
}

bool Voridada::IsAttacking(bool) const {
    return IsThrowingSpear() || (IsInAttackAnimation() && IsBefore(ATTACK_SHARE));
}

void Voridada::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    // Other kinds built on this class, such as the gold one, keep their own look.
    if (prefabType == Type::VORIDADA) WARDROBE.Dress(*this, skeleton);
}

void Voridada::SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) {
    WARDROBE.DressPreview(*this, skeleton, previewed, level);
}

}  // namespace game
