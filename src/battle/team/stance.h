#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// What a whole side is ordered to do, also known as `Team::Stance`.
ENGINE_ENUM(TeamStance, GARRISON, DEFEND, ATTACK);

}  // namespace game
