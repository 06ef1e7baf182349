#include "platform/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

std::optional<Json> ParseRecord(const std::string& text, const std::filesystem::path& file) {
    // Copying and printing JSON recurse, so what lies absurdly deep is dropped.
    constexpr int DEEPEST = 16;
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= DEEPEST; };
    Json record = Json::parse(text, isShallow, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (record.is_object()) return record;
    engine::Log::Warning("{} is not a well-formed JSON object, so the defaults apply.", file.string());
    return std::nullopt;
}

std::string ToLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
