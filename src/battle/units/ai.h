#pragma once

#include "battle/units/unit.h"

namespace game {

/// Decides for one unit, once in each physics step, whether to strike, charge, follow its formation or walk to its
/// waypoint. Each life of a unit has a new one.
class Ai : public Referable {
public:
    static constexpr float AGRO_RANGE = 5, FIGHTING_RANGE = 12;
    /// The least time between two turns.
    static constexpr float DIRECTION_CHANGE_FREQUENCY = 1;

    explicit Ai(Unit& driven);

    Ref<Unit> unit, target;
    Vec2 waypoint{0};
    bool reachedWaypoint = true;
    /// The unit one column ahead in the same row.
    Ref<Unit> unitToFollowInFormation;
    int rowInFormation = 0;
    /// Counted over all the side's groups, 0 at the front.
    int colInFormation = 0;
    int unitsInColumn = 1;
    /// The last unit of the group in front that has made it to its formation.
    Ref<Unit> unitToStayBehind;
    float formationY = 0;
    bool isAtFrontOfFormation = false;
    float safetyOffset;
    bool hasMadeItToFormationAfterSpawn = false;
    bool neededToRunAway = false;
    float lastDirectionChangeTime = 0, lastFollowUpdate = 0;
    /// The row along which a top persona's unit roams, and when it is drawn anew.
    float personalityControlledY = 0, personalityNextYControlShift = 0;

    virtual void Update();
    virtual void UpdateBlock();
    virtual bool NeedsToRunAway();
    virtual void UpdateTarget();
    virtual Vec2 GetTargetAttackSpot(Unit& other, Unit& self);
    virtual void RunToTarget(Unit& self, Vec2 point, bool adjustYEarly);
    virtual bool InAgroRange(Unit* other, Unit& self);
    virtual bool CanAttack(Unit* other, Unit& self);
    /// A distance in which rows, miners and the statue count as further away than they are.
    virtual float AiDistance(Unit& other, Unit& self);

    void SetWaypoint(Vec2 point);
    static bool AtWaypoint(const Unit& self, Vec2 point);
    /// Turns the unit, unless it has turned within the last second.
    void FaceDirection(int direction);
    bool IsInTheFormation() const { return hasMadeItToFormationAfterSpawn; }
    bool IsBeingUserControlledByPro() const;
    bool IsUnderThreat() const;

protected:
    static constexpr float CLOSE_TO_SPOT = 1;

    /// Runs for a point without the pause between turns that `RunToTarget` keeps.
    static void RunStraightTo(Unit& self, Vec2 point, bool adjustYEarly, bool shouldFaceDirection = true);
    /// The attack spot, or the nearest place to it that is not behind the unit's own wall.
    Vec2 SpotOutsideWall(Unit& other);
    /// Whether a blow of this reach is worth starting; less of it counts against someone who flees.
    bool IsWithinReach(const Unit& other, float reach) const;
    bool IsInSameRow(const Unit& other) const;
    /// How many times further away than it is a candidate counts along the field.
    static float WeightOf(const Unit& other);
    /// The distance from the unit's place in the row at `rowY`, with the gap along the field weighted.
    float WeightedDistance(const Unit& other, float weight, float rowY) const;
    /// The unit to keep behind in the formation, or none.
    Unit* FindLeader() const;
    /// The place in this unit's row behind `leader`.
    Vec2 FollowPoint(const Unit& leader) const;

private:
    bool MayCharge();
    void Charge();
    /// False while the unit is still far from its place.
    bool Follow(const Unit& leader);
    void WalkToWaypoint();
    void TargetBarricadeInTheWay();
};

/// The behaviour of what never acts.
class StatueAi : public Ai {
public:
    using Ai::Ai;
    void Update() override {}
};

class BarricadeAi : public StatueAi {
public:
    using StatueAi::StatueAi;
};

}  // namespace game
