#pragma once

#include "battle/units/unit.h"

namespace game {

class Mine;

/// Fills its bag at a mine, strike by strike, and empties it at its own wall.
class Miner : public Unit {
public:
    static void Describe(Schema<Miner>& schema);

    /// The mine of the last swing.
    Ref<game::Mine> targetMine;
    int amountMinedPerHit = 25;
    int bagSize = 100;
    int goldInBag = 0;
    float userControlledMiningMultiplier = 1.5f;
    float minerBagUpgradePercentagePerLevel = 0.3f, minerMiningRateUpgradePercentagePerLevel = 0.3f;
    Ref<Object> hustleParticleEffect;
    /// The speed of a swing.
    float miningRate = 1;
    Animations mineAnimations;
    /// Shown while it is steered.
    Ref<Object> goldCollectedBar;
    Ref<Image> goldBar;

    /// Swings the pick, or keeps swinging it, unless the bag is full.
    void MineGold(game::Mine* mine);
    bool IsBagFull() const { return goldInBag >= EffectiveBagSize(); }
    bool IsMining() const;
    /// Whether the mine is in reach from where it stands.
    bool CanMine(const game::Mine* mine) const;
    void DropOffGold();

    /// One strike of the pick.
    void Mine() override;
    void Init(Team* newTeam) override;
    void UpdateDrag() override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;
    bool CanRun() const override;
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;
    void SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) override;

protected:
    void OnStep() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void ApplyUpgrades();
    void ApplyLevelOverrides();
    /// With the gold rush.
    int EffectiveBagSize() const;
    float SwingSpeed() const;
    game::Mine& NearestMine() const;
    void Strike(game::Mine& mine);
    void ShowIncome(int amount) const;

    int originalBagSize = 0;
    float originalMiningRate = 0;
};

}  // namespace game
