/*
 * Describes the running game as JSON. GameState goes through a table of named sections and calls
 * the maker of each one asked for; MatchState builds the match from its two sides, and each side
 * from its units. The same data serves the script's own commands: Select taps a unit at its
 * `screen` point, and a failed Click lists `controls`.
 */
#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"
#include "match/game.h"
#include "match/user_interface.h"

namespace drive {
namespace {

using namespace game;
using nlohmann::json;

json ReachableControls() {
    json names = json::array();
    // A control is listed under its operations and its object name, the names that Click takes;
    // the search drops repeats and keeps the order in which names are first found.
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Widgets::ControlReport& report : Widgets::Controls()) {
        if (!report.clickPoint) continue;
        for (const Actions::Label& label : report.labels) add(label.operation);
        add(report.control->GetObject().name);
    }
    return names;
}

json UnitState(const Unit& unit) {
    const Vec2 position = unit.Position();
    const Vec2 screen = Camera::WorldToScreen(position);
    return {{"id", unit.id},   {"type", EnumName(unit.type)}, {"x", position.x},
            {"y", position.y}, {"health", unit.health},       {"screen", {screen.x, screen.y}}};
}

json SideState(const Team& side) {
    json units = json::array();
    float wounds = 0;
    for (const Unit* unit : side.units) {
        // Null entries are passed over. The statue is left out of units and wounds alike; its
        // health has a member of its own.
        if (!unit || unit->type == UnitType::STATUE) continue;
        units.push_back(UnitState(*unit));
        // Units at 70 of 100 and 50 of 50 health make 30 wounds.
        wounds += unit->maxHealth - unit->health;
    }
    return {{"gold", side.gold},
            {"population", side.population},
            {"stance", EnumName(side.stance)},
            {"statueHealth", side.statue ? side.statue->health : 0},
            {"wounds", wounds},
            {"units", units}};
}

json MatchState() {
    const Game* game = Game::instance;
    // The result is null rather than an object until a game with both teams exists, so a script
    // can tell that no match is on.
    if (!game || !game->friendlyTeam || !game->enemyTeam) return nullptr;
    const Unit* selected = UserInterface::instance ? UserInterface::instance->UnitSelected() : nullptr;
    return {{"level", Level::instance->GetObject().name},
            {"winner", !game->winningTeam     ? "none"
                       : game->HasPlayerWon() ? "player"
                                              : "computer"},
            {"seconds", Time::SinceSceneLoad()},
            {"camera", Game::CameraX()},
            {"barricades", game->barricades.size()},
            {"selected", selected ? UnitState(*selected) : json()},
            {"player", SideState(*game->friendlyTeam)},
            {"computer", SideState(*game->enemyTeam)}};
}

}  // namespace

json GameState(const std::string& section) {
    // The makers are plain function pointers, so the lambdas capture nothing, and those whose
    // value has another type name json as their result.
    static const std::pair<const char*, json (*)()> SECTIONS[] = {
        {"scene", []() -> json { return Scene::Name(); }},
        {"time", []() -> json { return Time::Now(); }},
        {"timeScale", []() -> json { return Time::Scale(); }},
        {"controls", ReachableControls},
        {"texts", []() -> json { return Widgets::VisibleTexts(); }},
        {"store", [] { return json::parse(Store::Dump()); }},
        {"match", MatchState},
    };
    json state = json::object();
    for (const auto& [name, make] : SECTIONS) {
        // An unknown section matches nothing and leaves the state an empty object.
        if (section.empty() || section == name) state[name] = make();
    }
    return state;
}

}  // namespace drive
