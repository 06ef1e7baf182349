#pragma once

#include <vector>

#include "engine/content/needed_name.h"
#include "engine/core/enum_names.h"

namespace game {

/// The kinds of unit, also known as `Unit::Type`. Saves hold these numbers, so the order is fixed.
ENGINE_ENUM(UnitType, MINION, ZUDIREDUVE, ARCHER, VORIDADA, RAZEREVA, GIANT, MINER, STATUE, ZUDIREDUVE_GENERAL,
            GIANT_BOSS, GIANT_LEADER, VORIDADA_GOLD, VORIDADA_ELITE, ARCHER_ELITE, BARRICADE, ZOMBIE, ZOMBIE_RISER,
            ZOMBIE_TANK, ZOMBIE_THROWER, ZOMBIE_RUNNER, ZOMBIE_RISER_CRAWLER, ZOMBIE_VOSS, RIDUD, ZOMBIE_LEADER,
            ZOMBIE_TANK_LEADER, VORIDADA_BRENNIC, ZUDIREDUVE_ENDLESS_DEADS);

/// A kind's unit template under Units/, by the kind's name: what a level's spawn groups and the code's spawns need.
extern const engine::NeededName::Kind UNIT_TEMPLATE;

template <UnitType KIND>
struct NeededUnit {
    static inline const engine::NeededName declaration{UNIT_TEMPLATE, engine::EnumName(KIND).c_str()};
};

/// A kind that the code spawns, filed for the content check as a name literal is.
template <UnitType KIND>
UnitType NeededKind() {
    (void)&NeededUnit<KIND>::declaration;
    return KIND;
}

template <UnitType... KINDS>
std::vector<UnitType> NeededKinds() {
    return {NeededKind<KINDS>()...};
}

}  // namespace game
