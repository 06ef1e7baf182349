#pragma once

#include "battle/units/unit.h"

namespace game {

/// An archer in the field or on the wall. The bow has the arms' track to itself, so it can walk while it draws.
class Archer : public Unit {
public:
    static void Describe(Schema<Archer>& schema);

    /// The bow's elevation in degrees towards the side that it faces, and the one that it eases to.
    float currentAim = 0, targetAim = 0;
    /// No draw is in progress.
    bool hasReleased = true;
    /// The arrow of the current shot has left.
    bool hasShot = true;
    /// From 0 to 1; the share of full speed at which the arrow leaves.
    float drawPower = 0;
    float timeReleased = 0;
    /// The most run force while drawing.
    float walkPower = 64;
    bool isCastleArcher = false;
    /// The castle archer may shoot.
    bool isCastleArcherActivated = false;
    int castleArcherAttackDamage = 0;
    /// Serves the field archer's upgrade too.
    float castleArcherUpgradePercentagePerLevel = 0.3f;
    float range = 15;
    float directionToShootArrow = 1;
    float castleArcherRange = 20;
    /// Attachments by the level of the castle archers' upgrade.
    std::vector<std::string> castleArcherQuiverUpgrades, castleArcherHelmentUpgrades;

    /// Starts a draw, or eases the one in progress towards `power`.
    void DrawBow(float power);
    /// The same with a slow start.
    void DrawBowGradually(float power);
    /// Ends the draw without an arrow.
    void UnDrawBow();
    bool IsDrawing() const { return !hasReleased && IsAttacking(); }
    bool IsAimed() const;
    /// The damage of the next arrow.
    int GetAttackDamage() const;

    void Init(Team* newTeam) override;
    void Run(float x, float y, bool shouldFaceDirection = true) override;
    /// Starts a draw.
    void Attack() override;
    /// Shoots, or ends a draw that is too weak.
    void ReleaseAttack() override;
    void Hit() override;
    bool CanReceiveReflectDamage() const override { return !isCastleArcher; }
    /// From the start of a draw until the bow is at rest again.
    bool IsAttacking(bool checkIfCloseToFinishing = false) const override;
    bool CanRun() const override { return !IsStunned(); }
    void SetSlotsFromCampaignData(SkeletonAnimation& skeleton) override;
    void SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) override;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void CheckAttacks(Problems& problems) const override;

private:
    void EaseDraw(float power, float rate);
    /// Plays the rest of the bow's animation from a point of it, and then holds the bow at rest.
    void FinishBowAnimation(float from, float speed);
    void UpdateDrawBack();
    void UpdateAim();
    void SpawnArrow();

    bool WasJustToldToRun() const;
    void UpdateLegs();
    TrackEntry* PlayStride();
    void LowerBow();
};

}  // namespace game
