#pragma once

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

class Team;

/// The computer's commander: it buys towards the level's targets and picks the stance by comparing the armies.
class TeamAi {
public:
    /// Sorts the kinds that the side may build into the order of buying.
    explicit TeamAi(Team& commanded);

    Ref<Team> team;
    float lastGarrisonTime = 0, lastBuildUpdate = 0;

    /// Once in each frame. It acts only in standard levels.
    void Update();

    bool ShouldGarrison() const;
    bool ShouldUnGarrison() const;
    bool ShouldAttack() const;
    bool ShouldDefend() const;
    /// The own military population over the enemy's; 1 when the enemy has none.
    float BalanceOfPowersRatio() const;
    /// The own military population less the enemy's.
    float BalanceOfPowers() const;
    /// Negative when `a` is bought before `b`.
    static int CompareUnitTypes(UnitType a, UnitType b);

private:
    void Buy();
    void ChooseStance();
    bool HasHeavyUnits() const;
    bool IsInCombat() const;
    bool MustStayOutside() const;
    float WallDistance(float x) const;
};

}  // namespace game
