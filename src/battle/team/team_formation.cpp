// Where each unit stands for its side's stance.

#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/statue.h"
#include "match/game.h"

namespace game {
namespace {

constexpr float DEFEND_LINE = 15, GOLD_RUSH_LINE_BEFORE_MIDDLE = 10, ROOM_BEHIND_GENERAL = 2;
constexpr float GOAL_SHIFT_TO_REFORM = 2, SHORTEST_REFORM_DELAY = 1, LONGEST_REFORM_DELAY = 6;

}  // namespace

float Team::GetYPositionFromRow(int row, int rows) {
    return Game::DepthY((row + 0.5f) / rows);
}

float Team::GetXOffsetFromY(float /*x*/, float y) const {
    // This is 0 at the bottom edge and 1 at the top, so a unit halfway up gets half the slant.
    const float farness = (y - Game::BATTLEFIELD_BOTTOM) / (Game::BATTLEFIELD_TOP - Game::BATTLEFIELD_BOTTOM);
    return farness * Formation::BOTTOM_X_OFFSET * direction;
}

float Team::GetDefendPositionX() const {
    const bool isGoldRush = Level::instance->goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH;
    if (!isGoldRush || !statue || !enemyTeam->statue) return CastleX() + DEFEND_LINE * direction;
    // Each side stops short of the middle: with statues at -50 and 50, the lines are at -10 and
    // 10.
    return (statue->X() + enemyTeam->statue->X()) / 2 - GOLD_RUSH_LINE_BEFORE_MIDDLE * direction;
}

float Team::GetFormationPositionX() const {
    // If the enemy has no fighters, its average position is its wall, so an attack then heads
    // there.
    return stance == Stance::ATTACK ? enemyTeam->AverageMilitaryPositionX() : GetDefendPositionX();
}

void Team::ReformWhenDue() {
    // The goal is compared with the one last used for forming up, so small shifts add up until
    // they pass the limit.
    const bool hasGoalMoved = std::abs(GetFormationPositionX() - lastAttackX) > GOAL_SHIFT_TO_REFORM;
    if (!hasGoalMoved && Time::Now() - lastFormationUpdate <= nextFormationUpdateDelay) return;
    UpdateFormation();
    nextFormationUpdateDelay = Random().Range(SHORTEST_REFORM_DELAY, LONGEST_REFORM_DELAY);
}

void Team::UpdateFormation() {
    if (stance == Stance::GARRISON) {
        // The goal lies one unit behind the castle's x, seen from the battlefield.
        MoveInFormation(CastleX() - direction, true);
    } else {
        lastAttackX = GetFormationPositionX();
        MoveInFormation(lastAttackX, false);
    }
    lastFormationUpdate = Time::Now();
}

// Places the groups from front to back. goalX moves back after each group by the depth of its
// columns, while rowLeaders, columnsPlaced and unitToStayBehind carry over from one group to the
// next.
void Team::MoveInFormation(float goalX, bool garrison, bool /*followTheLeader*/) {
    constexpr int ROWS = Formation::UNITS_PER_COLUMN;
    rowLeaders = {};
    bool hasPlacedGeneral = false;
    int columnsPlaced = 0;
    Unit* unitToStayBehind = nullptr;

    for (const Formation::Group group : Formation::formationOrder) {
        const Formation& formation = formations.at(group);
        const int count = static_cast<int>(formation.units.size());
        // Giants do not fit into the castle.
        const bool holdsOutside = garrison && group == Formation::Group::GIANTS;
        const float frontX = holdsOutside ? CastleX() + DEFEND_LINE * direction : goalX;
        Unit* lastInFormation = nullptr;

        for (int slot = 0; slot < count; ++slot) {
            Unit& unit = *formation.units[slot];
            unit.isGarrisoned = garrison && !holdsOutside;
            const int column = slot / ROWS, row = slot % ROWS;
            // The last column may be short and then spreads over the whole depth. If ROWS were 4,
            // ten units would stand as 4, 4 and 2, and slot 9 would be column 2, row 1 of 2.
            const int rows = std::min(ROWS, count - column * ROWS);
            const float y = GetYPositionFromRow(row, rows);
            // The flag is set at the end of the first general's pass, so that general stands at
            // the front and everyone placed later gets the extra room.
            const float setback = column + (hasPlacedGeneral ? ROOM_BEHIND_GENERAL : 0);

            Ai& ai = *unit.ai;
            // Going back ROWS slots gives the unit in the same row, one column ahead. The first
            // column has none and relies on unitToStayBehind.
            ai.unitToFollowInFormation = column > 0 ? formation.units[slot - ROWS] : nullptr;
            ai.rowInFormation = row;
            ai.colInFormation = column + columnsPlaced;
            ai.unitsInColumn = rows;
            ai.formationY = y;
            // This must be read before the unit enters itself below. The leaders are kept across
            // groups, so a row index has one front unit in the whole army.
            ai.isAtFrontOfFormation = !rowLeaders[row];
            ai.SetWaypoint({frontX - setback * direction + GetXOffsetFromY(frontX, y), y});
            ai.unitToStayBehind = unitToStayBehind;

            rowLeaders[row] = &unit;
            if (group == Formation::Group::GENERALS) hasPlacedGeneral = true;
            if (ai.IsInTheFormation()) lastInFormation = &unit;
        }
        // This is none if nobody in the group has taken up its place yet, and the next group then
        // has no one to wait behind.
        unitToStayBehind = lastInFormation;
        columnsPlaced += formation.FormationCols();
        goalX -= Formation::ROW_GAP * formation.FormationCols() * direction;
    }
}

}  // namespace game
