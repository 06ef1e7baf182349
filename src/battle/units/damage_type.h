#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// The kind of a hit, also known as `Unit::DAMAGE_TYPE`.
ENGINE_ENUM(DamageType, NORMAL, FIRE, CRIT, POISON);

}  // namespace game
