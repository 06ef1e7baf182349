#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class Level;

/// Every level under Levels/, by its path, less the bases that others extend: for the checks of what shows a level's
/// texts.
std::vector<std::pair<std::string, const Level*>> LevelTemplates();

}  // namespace game
