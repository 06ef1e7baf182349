/*
 * Keeps a group in one flat list read as columns of four, so slot n + 4 is the place right behind
 * slot n. Add and Remove move units along a single row in steps of four, which spares the other
 * rows except near the end of the list.
 */
#include "battle/team/formation.h"

#include "battle/team/team.h"
#include "battle/units/unit.h"

namespace game {

void Formation::Add(Unit& unit) {
    const int rank = Unit::IndexIn(Unit::formationOrder, unit.type);
    const auto firstBehind = std::ranges::find_if(
        units, [rank](const Unit* other) { return Unit::IndexIn(Unit::formationOrder, other->type) > rank; });
    Ref<Unit> carried = &unit;
    // With six units and slot 1 found, the newcomer takes 1, the unit there moves to 5, and the
    // one from 5 goes to the end, slot 6. If no kind belongs further back, the newcomer itself
    // goes to the end.
    for (std::size_t slot = firstBehind - units.begin(); slot < units.size(); slot += UNITS_PER_COLUMN) {
        std::swap(carried, units[slot]);
    }
    units.push_back(carried);
}

void Formation::Remove(const Unit& unit) {
    std::size_t slot = std::find(units.begin(), units.end(), &unit) - units.begin();
    if (slot == units.size()) return;
    for (; slot + UNITS_PER_COLUMN < units.size(); slot += UNITS_PER_COLUMN) {
        units[slot] = units[slot + UNITS_PER_COLUMN];
    }
    // The gap now lies in the last four slots, so at most three units move up by one.
    units.erase(units.begin() + slot);
}

int Formation::FormationCols() const {
    return (static_cast<int>(units.size()) + UNITS_PER_COLUMN - 1) / UNITS_PER_COLUMN;
}

void Formation::FilterDownARandomRow() {
    for (std::size_t slot = 0; slot + UNITS_PER_COLUMN < units.size(); ++slot) {
        Ref<Unit>& ahead = units[slot];
        Ref<Unit>& behind = units[slot + UNITS_PER_COLUMN];
        // Positive means that the unit behind is further forward, for either side. In one pass a
        // unit can fall back several columns but gain only one.
        if ((behind->X() - ahead->X()) * ahead->team->direction > 0) std::swap(ahead, behind);
    }
}

}  // namespace game
