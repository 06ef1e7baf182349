/*
 * Serves tuning values from a JSON file that may change while the game runs. Refresh compares the
 * text with the last one read and parses it only when it differs, and the frame handler then calls
 * updated. The getters share Get, which tests the type of a value before converting it and
 * otherwise returns the fallback.
 */
#include "platform/local/tuning_file.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/store/files.h"

namespace platform {
namespace {

constexpr int FRAMES_BETWEEN_LOOKS = 30;
constexpr std::size_t LARGEST_FILE = 64 << 10;

}  // namespace

TuningFile::TuningFile(std::filesystem::path path) : file(std::move(path)) {
    // The first reading comes before the handler is added, so it does not call updated.
    Refresh();
    engine::Engine::FrameBegan().Add(this, [this] {
        if (engine::Time::FrameCount() % FRAMES_BETWEEN_LOOKS == 0 && Refresh()) updated();
    });
}

bool TuningFile::Refresh() {
    std::optional<std::string> present = engine::ReadFile(file, LARGEST_FILE);
    if (present == text) return false;
    // The text is kept even when it does not parse, so a malformed file is logged once and not at
    // every look. The old values are dropped in that case.
    text = std::move(present);
    const std::optional<Json> record = text ? ParseRecord(*text, file) : std::nullopt;
    values = record ? std::make_shared<const Json>(record.value()) : nullptr;
    return true;
}

template <class T>
T TuningFile::Get(const std::string& key, const T& fallback, bool (*fits)(const Json&)) const {
    // An absent key gives the fallback silently, while an unfit value is logged each time it is
    // asked for.
    if (!values || !values->contains(key)) return fallback;
    if (fits(values->at(key))) return values->at(key).get<T>();
    engine::Log::Warning("{}: {} has the wrong type or range, so its default applies.", file.filename().string(), key);
    return fallback;
}

int TuningFile::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback, [](const Json& value) {
        // The comparison uses double, so that a number too large for int is refused before the
        // conversion: 3000000000 gives the fallback. So does 3.0, which is not an integer in JSON.
        return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    });
}

bool TuningFile::GetBool(const std::string& key, bool fallback) const {
    return Get(key, fallback, [](const Json& value) { return value.is_boolean(); });
}

std::string TuningFile::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback, [](const Json& value) { return value.is_string(); });
}

}  // namespace platform
