/*
 * Cuts an enumerator list at its commas and drops the spaces, keeping the order that numbers the
 * names.
 */
#include "engine/core/enum_names.h"

namespace engine {

std::vector<std::string> detail::SplitEnumNames(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char letter : list) {
        if (letter == ',') {
            names.emplace_back();
        } else if (letter != ' ') {
            names.back() += letter;
        }
    }
    // An empty list or a trailing comma leaves an empty entry.
    if (names.back().empty()) names.pop_back();
    return names;
}

}  // namespace engine
