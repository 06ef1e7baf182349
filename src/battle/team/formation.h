#pragma once

#include <array>
#include <vector>

#include "common/prelude.h"

namespace game {

class Unit;

/// The units of one formation group, in columns of four rows: slot n is column n / 4, row n % 4.
class Formation {
public:
    ENGINE_MEMBER_ENUM(Group, GIANTS, MEELEE, CASTERS, ARCHERS, MINERS, GENERALS);

    static constexpr int UNITS_PER_COLUMN = 4;
    /// The step back from one group to the next for each column in front, and the distance at which units follow.
    static constexpr float ROW_GAP = 0.9f;
    /// How much further forward a unit stands at the far edge of the field than at the near edge.
    static constexpr float BOTTOM_X_OFFSET = 1;
    /// The groups from the front to the back.
    static constexpr std::array formationOrder{Group::GENERALS, Group::GIANTS,  Group::MEELEE,
                                               Group::CASTERS,  Group::ARCHERS, Group::MINERS};

    std::vector<Ref<Unit>> units;

    /// Takes the first slot held by a kind that belongs further back, and pushes that row back by a column.
    void Add(Unit& unit);
    /// Closes up the unit's row; nothing when it is not in this group.
    void Remove(const Unit& unit);
    void Update() { FilterDownARandomRow(); }
    int FormationCols() const;

private:
    void FilterDownARandomRow();
};

}  // namespace game
