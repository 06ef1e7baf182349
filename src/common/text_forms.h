#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// How the debug log spells a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// Changes ASCII letters only.
inline std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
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
