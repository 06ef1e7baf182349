#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace drive {

/// What a script can see of the game. With a `section`, only that member of the state is worked out.
nlohmann::json GameState(const std::string& section = {});

}  // namespace drive
