/*
 * Turns one line of a script into a test that can be repeated. The constructor checks the pointer,
 * the operator and the section at once, so a bad line fails when it is read; Holds then fetches
 * the present value through Found and looks the operator up in a table.
 */
#include "drive/condition.h"

#include <istream>

#include "drive/state.h"

namespace drive {
namespace {

using nlohmann::json;

/// Equal, except that a record needs only the members that `pattern` has.
bool Matches(const json& value, const json& pattern) {
    if (!value.is_object() || !pattern.is_object()) return value == pattern;
    // Members that only the value has are ignored: {"a": 1, "b": 2} matches {"a": 1}. Lists inside
    // are still compared whole.
    for (const auto& [key, member] : pattern.items()) {
        if (!value.contains(key) || !Matches(value[key], member)) return false;
    }
    return true;
}

/// A list has an element, a record has a member's name, a text has a piece.
bool Has(const json& whole, const json& part) {
    if (whole.is_array()) {
        return std::any_of(whole.begin(), whole.end(), [&part](const json& element) { return Matches(element, part); });
    }
    if (!part.is_string()) return false;
    const std::string text = part;
    return whole.is_string() ? whole.get<std::string>().find(text) != text.npos : whole.contains(text);
}

// The JSON library also orders values of different types, with null below numbers; without this
// check a missing value would pass as less than 5.
bool AreNumbers(const json& a, const json& b) {
    return a.is_number() && b.is_number();
}

const std::map<std::string, bool (*)(const json&, const json&)> COMPARISONS = {
    {"==", [](const json& a, const json& b) { return a == b; }},
    {"!=", [](const json& a, const json& b) { return a != b; }},
    {"<", [](const json& a, const json& b) { return AreNumbers(a, b) && a < b; }},
    {"<=", [](const json& a, const json& b) { return AreNumbers(a, b) && a <= b; }},
    {">", [](const json& a, const json& b) { return AreNumbers(a, b) && a > b; }},
    {">=", [](const json& a, const json& b) { return AreNumbers(a, b) && a >= b; }},
    {"has", Has},
    {"lacks", [](const json& a, const json& b) { return !Has(a, b); }},
};

}  // namespace

Condition::Condition(std::istream& line) {
    std::string path;
    line >> path >> comparison;
    if (!path.starts_with('/') || !COMPARISONS.contains(comparison))
        throw std::runtime_error("expected POINTER OP JSON");
    pointer = json::json_pointer(path);
    // "/game/gold" gives "game"; without a second slash the count runs past the end and the whole
    // rest is taken.
    section = path.substr(1, path.find('/', 1) - 1);
    if (GameState(section).empty()) throw std::runtime_error("the state has no \"" + section + "\"");
    if ((line >> std::ws).peek() != '/') {
        line >> expected;
        return;
    }
    // A second pointer stands for the value that is there now.
    line >> path;
    // The value is copied once, so later changes can be measured against it; a pointer to nothing
    // throws.
    expected = GameState().at(json::json_pointer(path));
}

json Condition::Found() const {
    const json state = GameState(section);
    // A missing value becomes null, so "!=" and "lacks" can hold for it.
    return state.contains(pointer) ? state[pointer] : json();
}

bool Condition::Holds() const {
    return COMPARISONS.at(comparison)(Found(), expected);
}

}  // namespace drive
