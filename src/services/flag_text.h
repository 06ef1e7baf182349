#pragma once

namespace game {

/// How the debug log spells a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace game
