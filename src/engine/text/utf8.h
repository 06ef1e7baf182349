#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each malformed sequence becomes one replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// Changes ASCII letters only.
std::string UpperCase(std::string text);

}  // namespace engine
