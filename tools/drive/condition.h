#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

namespace drive {

/// A test of the game's state: "POINTER OP JSON", or "POINTER OP POINTER".
class Condition {
public:
    /// Reads the three from a script's line; throws when they make no sense.
    explicit Condition(std::istream& line);

    bool Holds() const;
    /// The value at the pointer now; null when there is none.
    nlohmann::json Found() const;

private:
    nlohmann::json::json_pointer pointer;
    std::string section;
    std::string comparison;
    nlohmann::json expected;
};

}  // namespace drive
