#pragma once

#include <array>
#include <map>
#include <memory>

#include "battle/team/formation.h"
#include "battle/team/stance.h"
#include "battle/units/unit_type.h"
#include "common/prelude.h"
#include "match/levels/level.h"
#include "progress/shop/shop_data.h"

namespace game {

class CastleArchers;
class Spell;
class Statue;
class Unit;

/// One side of a battle: its units, gold, build queue, stance and powers. Both sides run the same code, mirrored by
/// `direction`.
class Team : public Referable {
public:
    using Stance = TeamStance;

    struct UnitBuildQueue {
        UnitType type;
        float timeRemaining, buildTime;
        /// Not for a unit that a video paid for.
        bool wasPaidFor = true;
    };

    /// `ownStatue` is none for a side without one. `variables` belongs to the level.
    Team(Object& ownCastle, Object& ownWall, int side, Statue* ownStatue, Level::TeamVariables& variables);
    ~Team() override;

    Ref<Object> castle, wall;
    /// The living units, the statue included and the castle archers not, sorted by kind. A death or a spawn changes
    /// it, so walk a copy when either can happen.
    std::vector<Ref<Unit>> units;
    std::map<Formation::Group, Formation> formations;
    std::unique_ptr<CastleArchers> castleArchers;
    /// Of the units on the field and in the queue.
    int population = 0;
    int militaryPopulation = 0;
    /// +1 for the player's side on the left, -1 for the computer's.
    int direction;
    Ref<Team> enemyTeam;
    int gold;
    Ref<Statue> statue;
    float timeOfStanceChange = 0, lastProjectileLaunchTime = NEVER, lastTeamDamagedTime = NEVER;
    std::vector<UnitBuildQueue> buildQueue;
    std::map<UnitType, int> numberOfUnitsInBuildQueues;
    Stance stance = Stance::DEFEND;
    Level::TeamVariables& teamVariables;
    /// None once a side has won.
    Ref<Unit> mostForwardUnit;
    Ref<Canvas> dropOffGoldCanvas;
    int unitsLost = 0;
    std::map<ShopData::Item, Ref<Spell>> spells;

    void SetEnemy(Team* enemy) { enemyTeam = enemy; }
    bool IsPlayerSide() const { return direction > 0; }
    float CastleX() const { return castle->Position().x; }
    float WallX() const { return wall->Position().x; }
    bool IsBehindWall(float x) const { return x * direction < WallX() * direction; }

    /// Once in each physics step.
    void Update();

    /// Buys a unit into the queue. A player who is short is told so, and may be offered a video instead.
    void QueueUnit(UnitType type);
    /// Cancels the last queued unit of the kind, refunding what was paid.
    void DeQueueUnit(UnitType type);
    /// Spawns a unit at the castle now.
    Unit& BuildUnit(UnitType type, bool includePopulation);
    void RemoveUnit(Unit& unit);
    /// Empties the build queue and kills every unit but the statue.
    void KillArmy();
    int NumberOfUnitsOfType(UnitType type) const;
    int GetPopulation() const { return population; }
    /// The mean x of the military units; the wall's x without any.
    float AverageMilitaryPositionX() const { return averageMilitaryPositionX; }

    /// The unit that the player or a persona steers, which wears the star.
    Unit* UnitSelected() const { return unitSelected; }
    void SetUnitSelected(Unit* unit);

    /// Each is false, and does nothing, when the side already has that stance.
    bool Attack() { return SwitchStance(Stance::ATTACK); }
    bool Defend() { return SwitchStance(Stance::DEFEND); }
    bool Garrison() { return SwitchStance(Stance::GARRISON); }

    bool IsSpellActive(ShopData::Item item) const { return GetSpell(item) != nullptr; }
    Spell* GetSpell(ShopData::Item item) const;

    /// The y of a row, the first being the farthest, when `rows` share the field's depth.
    static float GetYPositionFromRow(int row, int rows);
    /// The formation's slant at `y`: 0 at the near edge, one unit forward at the far edge.
    float GetXOffsetFromY(float x, float y) const;
    float GetDefendPositionX() const;
    float GetFormationPositionX() const;
    /// Gives every unit its place for the stance.
    void UpdateFormation();
    void MoveInFormation(float goalX, bool garrison, bool followTheLeader = false);

private:
    bool SwitchStance(Stance newStance);
    void SetWallRenderOrders();
    void UpdateAverageMilitaryUnitPosition();
    void UpdateUnits();
    void ReformWhenDue();

    bool HasRoomFor(const Unit& data) const;
    void OfferVideoFor(const Unit& data);
    void Enqueue(const Unit& data, bool wasPaidFor);
    void UpdateBuildQueues();
    Vec3 SpawnPoint() const;
    void ApplyOverrides(Unit& unit) const;
    void UnlockArmyAchievements(UnitType built) const;
    static void UpdateBuildEventForGoogle(UnitType type);

    std::array<Ref<Unit>, Formation::UNITS_PER_COLUMN> rowLeaders;
    /// The copy of `units` that a step walks, kept to spare the allocation.
    std::vector<Ref<Unit>> unitsThisStep;
    Ref<Unit> unitSelected;
    float lastFormationUpdate = 0, nextFormationUpdateDelay = 1, lastAttackX = 0;
    float averageMilitaryPositionX;
};

}  // namespace game
