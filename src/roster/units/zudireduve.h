#pragma once

#include "battle/units/ai.h"

namespace game {

/// The sword fighter, who can also lunge in a jump attack, and fights faster under its side's rage.
class Zudireduve : public Unit {
public:
    /// The player's steered unit need not wait for it.
    static constexpr float JUMP_ATTACK_COOLDOWN = 10;

    static void Describe(Schema<Zudireduve>& schema);

    float jumpAttackDamage = 0;
    Animations jumpAttackAnimations;
    bool hasJumpAttackHit = false;
    float zudireduveDamagePercentagePerLevel = 0.3f;
    float zudireduveSpeedPercentagePerLevel = 0.05f;
    float zudireduveHealthPercentagePerLevel = 0.2f;
    float lastJumpAttack = 0;
    Ref<Object> rageParticleEffect;
    float rageRunningDragDecrease = 0;

    void JumpAttack();
    bool IsInJumpAttack() const;

    void Init(Team* newTeam) override;
    void UpdateDrag() override;
    void Attack() override;
    void Hit() override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;
    bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;
    void SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) override;

protected:
    void OnStep() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void ApplyUpgrades();

    float originalRunningDrag = 0, originalAttackDamage = 0, originalJumpAttackDamage = 0, originalMaxHealth = 0;
};

/// Jumps when one second of its run would bring it to where its target is about to be.
class ZudireduveAi : public Ai {
public:
    explicit ZudireduveAi(Zudireduve& driven);

    void Update() override;

private:
    bool WouldJumpLand();

    Ref<Zudireduve> fighter;
    Ref<Body> rigidbody2d;
};

}  // namespace game
