#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game {

/// How the debug log spells a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// The whole text as a decimal integer, or none.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace game
