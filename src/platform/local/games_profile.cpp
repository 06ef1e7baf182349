/*
 * Keeps achievements, scores and event counts as one JSON object in a file. Read builds a profile
 * from the text, and a missing key or a wrong type throws, which sets the file aside. Write puts
 * out the same three keys that FromJson requires, so the two must change together.
 */
#include "platform/local/games_profile.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "platform/json_file.h"

namespace platform {
namespace {

/// Far above any real count, and far enough below the limit that sums and dates cannot overflow.
constexpr std::int64_t LARGEST_NUMBER = std::int64_t{1} << 44;

std::int64_t Count(const Json& json) {
    // The clamp comes before the cast, since casting a double beyond the range of the integer is
    // undefined. So -5 becomes 0, and 1e300 becomes 2^44.
    return static_cast<std::int64_t>(std::clamp<double>(json.get<double>(), 0, LARGEST_NUMBER));
}

GamesProfile FromJson(const Json& json) {
    GamesProfile profile;
    json.at("achievements").get_to(profile.achievements);  // plain string: a key of the file
    for (const auto& [id, count] : json.at("events").items()) profile.events[id] = Count(count);
    for (const auto& [id, scores] : json.at("scores").items()) {
        for (const Json& score : scores)
            profile.scores[id].push_back({Count(score.at("value")), Count(score.at("day"))});
    }
    return profile;
}

}  // namespace

GamesProfile GamesProfile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) return {};
    try {
        // Text that is not an object becomes a null value here. Calling at() on null throws, so it
        // ends like a missing key.
        return FromJson(ParseRecord(*text, file).value_or(Json()));
    } catch (const Json::exception&) {
        engine::Log::Warning("The games profile {} is damaged and has been set aside.", file.string());
        std::error_code ignored;
        std::filesystem::rename(file, engine::NameForDamaged(file), ignored);
        return {};
    }
}

bool GamesProfile::Write(const std::filesystem::path& file) const {
    // plain string: a key of the file
    Json json = {{"achievements", achievements}, {"scores", Json::object()}, {"events", events}};
    for (const auto& [id, list] : scores) {
        // The first push_back turns the new null entry into an array. A board with an empty list
        // gets no key.
        for (const Score& score : list) json["scores"][id].push_back({{"value", score.value}, {"day", score.day}});
    }
    try {
        engine::ReplaceFile(file, ToLine(json) + '\n');
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Warning("The games profile could not be written: {}", error.what());
        return false;
    }
}

}  // namespace platform
