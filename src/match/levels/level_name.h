#pragma once

#include "engine/content/needed_name.h"

namespace game {

/// A level that a match can play: a template under "Levels/", by the rest of its path, such as "Level7".
extern const engine::NeededName::Kind LEVEL;

ENGINE_NAME_LITERAL(level, LEVEL)

}  // namespace game
