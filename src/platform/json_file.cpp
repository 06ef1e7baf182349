/*
 * Parses the text of a file into a record, and dumps JSON as a single line for writing.
 */
#include "platform/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/untrusted_json.h"

namespace platform {

std::optional<Json> ParseRecord(const std::string& text, const std::filesystem::path& file) {
    Json record = engine::ParseUntrustedJson(text);
    if (record.is_object()) return record;
    engine::Log::Warning("{} is not a well-formed JSON object, so the defaults apply.", file.string());
    return std::nullopt;
}

std::string ToLine(const Json& json) {
    // Without this handler, dump would throw on a string that is not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
