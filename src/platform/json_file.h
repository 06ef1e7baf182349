#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/value.h"

namespace platform {

using engine::Json;

/// The JSON object in the text of a file that the player can edit. Anything else is logged and gives none.
std::optional<Json> ParseRecord(const std::string& text, const std::filesystem::path& file);
/// One line of JSON; bytes that are not UTF-8 are replaced.
std::string ToLine(const Json& json);

}  // namespace platform
