/*
 * Builds the settings from the content's file with the player's file laid over it. Load merges the
 * two as JSON, letting through only known keys with fitting values, and only then converts the
 * result by the schema into `current`, which Get hands out. Defaults reads the content's file
 * alone and leaves `current` untouched. Link and CheckDistinct work on the finished values.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include <fmt/ranges.h>

#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/store/files.h"
#include "platform/json_file.h"
#include "platform/link_opener.h"

namespace platform {
namespace {

using namespace engine;

// Names both files: the one in the content and the player's one in the data folder.
constexpr const char* FILE_NAME = "settings.json";
constexpr const char* STORE_PAGE = "market://details?id=";
// Bounds each number in the player's file, whatever it measures. The content's own numbers do not
// pass this test.
constexpr double LARGEST_NUMBER = 3600;

Settings current;

bool FitsInPlaceOf(const Json& value, const Json& standard) {
    // Numbers are tested before the types are compared, because the JSON library gives integers
    // and fractions different types: 15 may replace 7.5. Here -1 and 3601 are refused.
    if (standard.is_number()) return value.is_number() && value >= 0 && value <= LARGEST_NUMBER;
    if (value.type() != standard.type()) return false;
    // The schema's lists hold strings, so one element of another type refuses the whole list.
    return !value.is_array() || std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_string(); });
}

// Values stay out of the messages, because one of them is a token.
void Overlay(Json& settings, const Json& changes, const std::string& prefix) {
    for (const auto& [key, value] : changes.items()) {
        // The content's file decides which keys exist, so the player's file can change an entry
        // but not add one, even in a table such as the links.
        if (!settings.contains(key)) {
            Log::Warning("{}: there is no setting {}{}.", FILE_NAME, prefix, key);
        } else if (!FitsInPlaceOf(value, settings[key])) {
            Log::Warning("{}: {}{} has the wrong type or range, so its default applies.", FILE_NAME, prefix, key);
        } else if (value.is_object()) {
            // Objects merge entry by entry, with the path growing for the messages, as in
            // "publisher.videoSeconds". The test above has made sure that both sides are objects.
            // A list is replaced whole.
            Overlay(settings[key], value, prefix + key + ".");
        } else {
            settings[key] = value;
        }
    }
}

}  // namespace

void Settings::Publisher::Describe(Schema<Publisher>& schema) {
    schema.Field("showsAds", &Publisher::showsAds)
        .Field("videoSeconds", &Publisher::videoSeconds)
        .AtLeast(0)
        .Field("logoIndex", &Publisher::logoIndex)
        .Field("showMode", &Publisher::showMode)
        .Field("showModeGame", &Publisher::showModeGame)
        .Field("showModeGameName", &Publisher::showModeGameName)
        .Field("channel", &Publisher::channel)
        .Field("analyticsKey", &Publisher::analyticsKey);
}

void Settings::Ads::Describe(Schema<Ads>& schema) {
    schema.Field("gameId", &Ads::gameId).Field("readyPlacements", &Ads::readyPlacements);
}

void Settings::GamesService::Describe(Schema<GamesService>& schema) {
    schema.Field("allowsSignIn", &GamesService::allowsSignIn)
        .Field("events", &GamesService::events)
        .Field("leaderboards", &GamesService::leaderboards)
        .Field("achievementPrefix", &GamesService::achievementPrefix);
}

void Settings::RewardService::Describe(Schema<RewardService>& schema) {
    schema.Field("host", &RewardService::host)
        .Field("token", &RewardService::token)
        .Field("timeoutSeconds", &RewardService::timeoutSeconds)
        .AtLeast(0);
}

void Settings::Describe(Schema<Settings>& schema) {
    schema.Field("publisher", &Settings::publisher)
        .Field("ads", &Settings::ads)
        .Field("gamesService", &Settings::gamesService)
        .Field("rewardService", &Settings::rewardService)
        .Field("links", &Settings::links)
        .Field("packageIdentifier", &Settings::packageIdentifier);
}

void Settings::CheckDistinct(Problems& problems, std::string_view table, const Names& ids) {
    std::map<std::string_view, std::vector<std::string_view>> rolesOfId;
    // Turns the table round, from role to identifier into identifier to roles. If two roles have
    // the same identifier, its list holds both and one problem names them together.
    for (const auto& [role, id] : ids) rolesOfId[id].push_back(role);
    for (const auto& [id, roles] : rolesOfId) {
        problems.Require(roles.size() == 1, fmt::format("{}: gamesService.{}: {} share the identifier \"{}\"",
                                                        FILE_NAME, table, fmt::join(roles, " and "), id));
    }
}

std::string Settings::Link(std::string_view name) const {
    const auto link = links.find(name);
    std::string address = link != links.end() ? link->second : "";
    // A configured address wins; the package identifier only fills in for a store page without
    // one.
    if (address.empty() && name == "storePage" && !packageIdentifier.empty()) address = STORE_PAGE + packageIdentifier;
    return LinkOpener::CanOpen(address) ? address : "";
}

const Settings& Settings::Get() {
    // Load assigns to this same object, so a reference kept across a Load stays valid but shows
    // the new values.
    return current;
}

Settings Settings::Defaults() {
    Settings defaults;
    ReadContentFile(FILE_NAME, [&defaults](const Value& root) { Read(root, defaults); });
    return defaults;
}

void Settings::Load() {
    ReadContentFile(FILE_NAME, [](const Value& root) {
        // A copy, because Overlay changes it in place.
        Json settings = root.Raw();
        const std::filesystem::path playersFile = Paths::data / FILE_NAME;
        if (const std::optional<std::string> text = ReadFile(playersFile)) {
            // A file that gives no record counts as an empty object, which changes nothing.
            Overlay(settings, ParseRecord(*text, playersFile).value_or(Json::object()), "");
        }
        // The conversion sees the merged values, so the schema's limits hold for the player's
        // changes too. If it throws, `current` keeps its earlier values.
        current = Value(settings, root.Context()).As<Settings>();
    });
}

}  // namespace platform
