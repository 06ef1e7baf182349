#pragma once

#include "battle/units/unit.h"

namespace game {

/// The spear fighter. Its shield stops blows by chance; having thrown its spear, it uses a sword until it re-arms.
class Voridada : public Unit {
public:
    static void Describe(Schema<Voridada>& schema);

    float shieldUpgradePercentagePerLevel = 0.2f, helmetUpgradePercentagePerLevel = 0.2f;
    float spearDamageUpgradePercentagePerLevel = 0.2f;
    /// Added to the chance itself, not a share of it.
    float blockChanceUpgradePercentargePerLevel = 0.1f;
    /// The attachment that it draws after a throw.
    std::string sword;
    std::string spearThrowAnimation;
    float voridadaBlockChance = 0;
    Ref<Object> madnessEffect;
    float spearDamage = 200;
    bool hasThrownSpear = false;
    float timeSpearThrown = 0;

    /// True when the throw has started.
    bool ThrowSpear();
    bool IsThrowingSpear() const;

    void Init(Team* newTeam) override;
    void Attack() override;
    void Hit() override;
    void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
                DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL) override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;
    bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;
    void SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) override;

protected:
    void OnStep() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void ApplyUpgrades();
    void SpawnSpear();
    void PullOutSword();
    bool MayRearm() const;
    void Rearm();
    std::string HeldWeapon() const;
    void Hold(std::string_view weapon);

    float originalAttackDamage = 0, originalMaxHealth = 0, originalVoridadaBlockChance = 0;
    std::string spearToReattach, swordToAttach;
};

}  // namespace game
