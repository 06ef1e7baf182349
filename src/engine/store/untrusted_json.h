#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// Parses JSON that anyone may have written. Malformed text gives null, and what is nested absurdly deep is dropped.
nlohmann::ordered_json ParseUntrustedJson(std::string_view text);

}  // namespace engine
