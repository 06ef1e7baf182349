#pragma once

#include "engine/content/needed_name.h"

namespace game {

/// A level that a match can play: a template under "Levels/", by the rest of its path, such as "Level7".
extern const engine::NeededName::Kind LEVEL;

template <engine::NameLiteral NAME>
constexpr const char* operator""_level() {
    return engine::Needed<LEVEL, NAME>::Name();
}

}  // namespace game
