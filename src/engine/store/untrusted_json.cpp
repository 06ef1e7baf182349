/*
 * Parses JSON without exceptions and with a limit on nesting.
 */
#include "engine/store/untrusted_json.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::ordered_json ParseUntrustedJson(std::string_view text) {
    using Json = nlohmann::ordered_json;
    // Copying and printing JSON recurse.
    constexpr int DEEPEST = 16;
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= DEEPEST; };
    Json parsed = Json::parse(text, isShallow, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    // The library marks failed parsing as discarded, which is not the same as null; callers see
    // only null.
    return parsed.is_discarded() ? Json() : std::move(parsed);
}

}  // namespace engine
