#pragma once

#include "battle/units/unit.h"

namespace game {

class ConversionChannel;

constexpr bool IsLeaderKind(UnitType type) {
    return type == UnitType::ZOMBIE_LEADER || type == UnitType::ZOMBIE_TANK_LEADER;
}

/// Every undead of the endless nights. The kinds differ in their templates' values and flags.
class Zombie : public Unit {
public:
    /// One timer for all undead, so that a horde moans no more often than one of them.
    static inline float nextZombieWalkingNoiseTime = 0;

    static void Describe(Schema<Zombie>& schema);

    // Upright.
    Animations normalWalkAnimations{"Zombie-Walk"};
    Animations normalAttackAnimations{"Zombie-Crawler-Attack1", "Zombie-Crawler-Attack2"};
    Animations normalStandAnimations{"Zombie-Crawl"};
    Animations normalDeathAnimations{"Zombie-Deathinto-Crawl"};
    Animations normalFallAnimations{"Fall"};
    float baseWalkPower = 60, walkPowerVariation = 5, runScalingFactor = 1;
    bool isImmuneToHeadShots = false;

    // Rising.
    bool isRiser = true;
    std::string riseAnimation = "Zombie-Rise-Up";

    // Crawling.
    bool isInCrawlMode = false;
    /// It crawls on instead of dying, the first time.
    bool isAbleToCrawl = true;
    bool isAlwaysCrawler = false;
    float crawlPower = 20;
    /// Blows are ignored for a moment after this time. Starting to crawl does not set it.
    float timeStartedCrawling = 0;
    std::string transitionToCrawlModeAnimation = "Zombie-Deathinto-Crawl";
    Animations crawlWalkAnimations{"Zombie-Crawl"};
    Animations crawlAttackAnimations{"Zombie-Crawler-Attack1", "Zombie-Crawler-Attack2"};
    Animations crawlStandAnimations{"Zombie-Stand"};
    Animations crawlDeathAnimations{"Zombie-Crawl-Death"};
    Animations crawlFallAnimations{"Zombie-Crawl-Fall"};

    // Pouncing.
    bool canPounce = true;
    float pounceAttackDamage = 20, POUNCE_ATTACK_COOLDOWN = 10;
    Animations pounceAttackAnimations{"Zombie-Pounce"};
    /// The forward force in each step of a pounce, which the behaviour sets from the distance.
    float pouncePower = 5;
    bool hasPounceHit = false;
    float lastPounceAttack = 0;

    // Throwing, summoning and converting.
    bool isRangedZombie = false, isSummoner = false, isAbleToConvert = false;
    std::string zombieThrowAnimation = "Zombie-Attack2";
    bool hasShot = false;
    /// The wait between summons shrinks from the first to the second.
    float summonCooldown = 5, summonMinCooldown = 2;
    int numSummonsTillMinCooldown = 20;
    int numberOfSummons = 0;
    float lastSummonTime = 0;
    Ref<ConversionChannel> currentConversionChannel;
    /// From the end of one conversion to the next.
    float convertCooldown = 10;
    float lastConvertEndTime = 0;

    void Init(Team* newTeam) override;
    void EnableRenderer();
    void SwitchToCrawl();
    /// Hurts and fells the first enemy that stands where it has broken out of the ground.
    void KnockBackAroundRise();
    void PounceAttack();
    void Convert();
    /// Raises a riser at the front of the undead; nothing outside the endless nights.
    void SpawnRiser();
    /// Throws guts.
    void SpawnArrow();

    bool IsRising() const;
    bool IsInPounceAttack() const;
    bool IsChannelingConversion() const;

    bool CanAttack() const override;
    void Attack() override;
    void Hit() override;
    void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
                DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL) override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;
    void Stun(float t, bool shouldFall) override;
    bool CanBePushed() const override { return !IsRising(); }
    float GetRunModifier() const override { return runScalingFactor * runPower; }
    bool MustRunAtFullTimeScale() const override { return Unit::MustRunAtFullTimeScale() || IsInPounceAttack(); }
    bool IsAttacking(bool checkIfCloseToFinishAttacking = false) const override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;

    // The undead have neither equipment nor skins.
    void SetToSetupPose() override {}
    void SetSlots(SkeletonAnimation& /*skeleton*/) override {}
    using Unit::SetSlot;
    void SetSlot(SkeletonAnimation& /*skeleton*/, std::string_view /*slot*/, std::string_view /*attachment*/) override {
    }

protected:
    void OnStep() override;
    void OnFrame() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void StandUpright();
    /// As a share of its height over the standing figure.
    void SetHealthBarHeight(float share);
    void Strike();
    void Shoot();
    float SummonWait() const;
    void Moan() const;

    float uprightHealthBarY = 0;
};

}  // namespace game
