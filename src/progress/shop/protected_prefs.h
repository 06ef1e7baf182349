#pragma once

#include <string>
#include <string_view>

namespace game {

/// Texts kept twice: in the plain store, and in an enciphered copy that takes precedence.
class ProtectedPrefs {
public:
    /// Empty when there is an enciphered copy that cannot be read.
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace game
