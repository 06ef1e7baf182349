#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// The kinds of unit, also known as `Unit::Type`. Saves hold these numbers, so the order is fixed.
ENGINE_ENUM(UnitType, MINION, ZUDIREDUVE, ARCHER, VORIDADA, RAZEREVA, GIANT, MINER, STATUE, ZUDIREDUVE_GENERAL,
            GIANT_BOSS, GIANT_LEADER, VORIDADA_GOLD, VORIDADA_ELITE, ARCHER_ELITE, BARRICADE, ZOMBIE, ZOMBIE_RISER,
            ZOMBIE_TANK, ZOMBIE_THROWER, ZOMBIE_RUNNER, ZOMBIE_RISER_CRAWLER, ZOMBIE_VOSS, RIDUD, ZOMBIE_LEADER,
            ZOMBIE_TANK_LEADER, VORIDADA_BRENNIC, ZUDIREDUVE_ENDLESS_DEADS);

}  // namespace game
