/*
 * Turns an event into a line with its time and name, checks the size, moves a full file aside and
 * appends.
 */
#include "platform/local/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "platform/json_file.h"

namespace platform {

AnalyticsResult AnalyticsFile::CustomEvent(const std::string& name, const EventData& data) {
    Json event = {{"time", static_cast<std::int64_t>(engine::WallClock::UtcSeconds())}, {"event", name}};
    for (const auto& [key, parameter] : data) {
        // The first parameter creates the "data" object, so an event without parameters has none.
        event["data"][key] = std::visit([](const auto& value) { return Json(value); }, parameter);
    }
    const std::string line = ToLine(event) + '\n';
    if (name.empty() || line.size() > LARGEST_SIZE) return AnalyticsResult::InvalidData;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that does not exist yet sets the error and skips the renaming. A file may reach
    // exactly 524288 bytes.
    if (!error && size + line.size() > LARGEST_SIZE) {
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error) return AnalyticsResult::WriteFailed;
    }
    std::ofstream stream(file, std::ios::app);
    // The flush brings a failed write to light before the result is chosen.
    return stream << line << std::flush ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

}  // namespace platform
