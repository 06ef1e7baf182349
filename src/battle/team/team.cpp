/*
 * Sets up one side of a battle and runs its fixed step: formations, the army's mean position, the
 * build queue, the castle archers, the units' behaviour and, outside a garrison, a re-forming when
 * one is due. The mean is taken before the units move. A unit that leaves the build queue joins
 * the list before the behaviour loop copies it, so it can act in the same step. RemoveUnit is the
 * counterpart of BuildUnit and takes back what a unit added to the counts.
 */
#include "battle/team/team.h"

#include "battle/powers/spell.h"
#include "battle/team/castle_archers.h"
#include "battle/units/ai.h"
#include "battle/units/statue.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "match/game.h"

namespace game {
namespace {

/// Both sides' walls come from one template, in the player's colour.
void PaintRed(const Object& wall) {
    for (SpriteRenderer* part : wall.GetComponentsInChildren<SpriteRenderer>()) {
        // A part whose sprite has no "@red" twin keeps the one it has.
        if (const Sprite* red = Sprite::Find(part->sprite->name + "@red")) part->sprite = red;
    }
}

}  // namespace

Team::Team(Object& ownCastle, Object& ownWall, int side, Statue* ownStatue, Level::TeamVariables& variables)
    : castle(&ownCastle),
      wall(&ownWall),
      direction(side),
      gold(Game::STARTING_GOLD),
      statue(ownStatue),
      teamVariables(variables),
      averageMilitaryPositionX(WallX()) {
    // The statue enters the list here and not through BuildUnit, so the formation and population
    // steps there do not run for it.
    if (statue) {
        statue->Init(this);
        units.emplace_back(statue);
    }
    for (const UnitType type : EnumValues<UnitType>()) numberOfUnitsInBuildQueues[type] = 0;
    // BuildUnit, RemoveUnit and MoveInFormation look groups up with at(), which throws on a
    // missing key, so the entries must exist before the first unit is built.
    for (const Formation::Group group : Formation::formationOrder) formations.try_emplace(group);
    castleArchers = std::make_unique<CastleArchers>(*this);
    dropOffGoldCanvas = ownWall.GetComponentInChildren<Canvas>();
    if (dropOffGoldCanvas) dropOffGoldCanvas->GetObject().SetActive(false);
    SetWallRenderOrders();
    if (!IsPlayerSide()) PaintRed(ownWall);
}

Team::~Team() = default;

void Team::SetWallRenderOrders() {
    for (Renderer* part : wall->GetComponentsInChildren<Renderer>()) {
        Game::SetRenderLayer(part->GetObject());
        part->sortingLayer = SortingLayer::STAGE;
    }
}

void Team::Update() {
    for (auto& [group, formation] : formations) formation.Update();
    UpdateAverageMilitaryUnitPosition();
    UpdateBuildQueues();
    castleArchers->Update();
    UpdateUnits();
    if (stance != Stance::GARRISON) ReformWhenDue();
}

void Team::UpdateAverageMilitaryUnitPosition() {
    float sum = 0;
    int count = 0;
    for (const Unit* unit : units) {
        if (!unit->IsMilitaryUnit() || unit->IsDead()) continue;
        sum += unit->X();
        ++count;
    }
    averageMilitaryPositionX = count > 0 ? sum / count : WallX();
}

void Team::UpdateUnits() {
    // This must come before the return below, or the last front unit would linger after a win.
    mostForwardUnit = nullptr;
    if (Game::instance->winningTeam) return;
    const Level& level = *Level::instance;
    float front = -std::numeric_limits<float>::infinity();
    // A copy, because a behaviour may kill or summon.
    unitsThisStep = units;
    for (Unit* unit : unitsThisStep) {
        if (!unit || unit->IsDead()) continue;
        if (!unit->IsSteeredByPlayer() && !level.ShouldUnitCheer(*unit) && !level.ShouldUnitStandStill(*unit)) {
            // The local share keeps the behaviour alive until its Update returns, even if the unit
            // drops its own meanwhile.
            const std::shared_ptr<Ai> behaviour = unit->ai;
            behaviour->Update();
        }
        // The factor mirrors the field: with direction -1, units at x 40 and 25 score -40 and -25,
        // so the one at 25 leads.
        if (unit->X() * direction > front) {
            front = unit->X() * direction;
            mostForwardUnit = unit;
        }
    }
}

void Team::RemoveUnit(Unit& unit) {
    // A castle archer was never counted, and nobody is lost twice.
    if (std::erase(units, &unit) == 0) return;
    formations.at(unit.formationGroup).Remove(unit);
    // A unit that was spawned uncounted gives back 0 here, whereas the military count below was
    // raised for it regardless.
    population -= std::exchange(unit.countedPopulation, 0);
    if (unit.type != UnitType::MINER) militaryPopulation -= unit.population;
    UpdateFormation();
    ++unitsLost;
}

void Team::KillArmy() {
    while (!buildQueue.empty()) DeQueueUnit(buildQueue.back().type);
    // A copy, because a death removes the unit from the list.
    for (const Ref<Unit>& unit : std::vector(units)) {
        // An earlier death in this loop may have taken further units off the list, so membership
        // is checked again.
        if (unit->type != UnitType::STATUE && std::ranges::count(units, unit) > 0) unit->Kill(false, 1);
    }
}

int Team::NumberOfUnitsOfType(UnitType type) const {
    return static_cast<int>(
        std::ranges::count_if(units, [type](const Unit* unit) { return unit->type == type && !unit->IsDead(); }));
}

void Team::SetUnitSelected(Unit* unit) {
    if (unitSelected) unitSelected->SetStar(false);
    unitSelected = unit;
    if (unit) unit->SetStar(true);
}

bool Team::SwitchStance(Stance newStance) {
    if (stance == newStance) return false;
    stance = newStance;
    timeOfStanceChange = Time::Now();
    // The new stance must already be set, because the formation's goal is derived from it.
    UpdateFormation();
    return true;
}

Spell* Team::GetSpell(ShopData::Item item) const {
    const auto found = spells.find(item);
    return found == spells.end() ? nullptr : found->second.Get();
}

}  // namespace game
