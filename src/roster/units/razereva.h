#pragma once

#include "battle/units/ai.h"

namespace game {

/// The mage, who has no blow but a blast that throws and stuns, and who summons minions.
class Razereva : public Unit {
public:
    /// The limit of the computer's mages above the lowest difficulty, and of the player's before upgrades.
    static constexpr int MAX_SPAWNED_MINIONS = 4, MIN_SPAWNED_MINIONS = 2;
    static constexpr int SUMMON_COOLDOWN = 5, STUN_COOLDOWN = 6;

    static void Describe(Schema<Razereva>& schema);

    std::string stunAnimation, summonAnimation;
    float stunDuration = 3, stunDamage = 10;
    float lastStunCast = 0, lastSummonCast = 0;
    /// Those of its minions that are alive.
    std::vector<Ref<Unit>> minions;
    float stunUpgradePercentagePerLevel = 0.2f;
    int extraMinionPerUpgradeLevel = 1;
    int maxMinions = 1;
    float userControlledDragMultiplier = 0.8f, userControlledCooldownMultiplier = 0.8f;

    /// Each does nothing until its cooldown has passed.
    void CastStun();
    void CastSummon();
    bool HasRoomForMinion() const { return std::ssize(minions) < maxMinions; }
    bool CanSummon() const;
    /// The share of each cooldown that has passed: 1 when it is ready.
    float StunCooldown() const;
    float SummonCooldown() const;

    void Init(Team* newTeam) override;
    void UpdateDrag() override;
    /// Unlike other units, it may while its side garrisons.
    bool CanAttack() const override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;
    void SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) override;

protected:
    void OnFrame() override;
    void CheckAttacks(Problems& problems) const override;

private:
    int MinionLimit() const;
    void UpdateMinions();
    bool CanStun() const;
    float SummonPeriod() const;
    void StunOpponents();
    void ShowBlast() const;
    bool IsInBlast(const Unit& other) const;
    void SpawnMinion();

    float originalMaxHealth = 0, originalStunDuration = 0;
    std::vector<Ref<Unit>> minionsToRemove, unitsToDamage;
};

/// Blasts whatever comes in range, in any row, and summons whenever it can.
class RazerevaAi : public Ai {
public:
    explicit RazerevaAi(Razereva& driven);

    void Update() override;
    bool InAgroRange(Unit* other, Unit& self) override;
    bool CanAttack(Unit* other, Unit& self) override;

private:
    Ref<Razereva> mage;
};

/// The small fighter that a mage summons.
class Minion : public Unit {
public:
    static void Describe(Schema<Minion>& schema);

    void UpdateDrag() override;
};

}  // namespace game
