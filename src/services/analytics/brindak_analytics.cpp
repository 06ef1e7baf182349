/*
 * Sends game events to two services that work independently: the analytics service, which takes a
 * name and data, and the games service, which only adds to a counter. The overloads with a name
 * all end in the one taking `EventData`, which calls Send and then Count; the overload without a
 * name goes straight to Count.
 */
#include "services/analytics/brindak_analytics.h"

#include "engine/content/problems.h"
#include "platform/settings.h"
#include "services/ads/ad_helper.h"
#include "services/games/google_play_manager.h"

namespace game {
namespace {

using platform::AnalyticsResult;
using platform::Settings;

constexpr const char* INCREMENT = "increment";

void Send(const std::string& name, const EventData& data) {
    const AnalyticsResult result = platform::Platform::Analytics().CustomEvent(name, data);
    if (result != AnalyticsResult::Ok) ADHelper::Log("Analytics fail: " + name + " - " + EnumName(result));
}

void Count(GameEvent event, std::int64_t increment) {
    if (event == GameEvent::NONE || !GooglePlayManager::IsLoggedIn()) return;
    // `at` throws when the event has no id; the check registered below holds the default settings
    // to an id for each event but NONE.
    const std::string& id = Settings::Get().gamesService.events.at(EnumName(event));
    GooglePlayManager::Service().IncrementEvent(id, std::abs(increment));
}

[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    const Settings::Names ids = Settings::Defaults().gamesService.events;
    for (const GameEvent event : EnumValues<GameEvent>()) {
        if (event != GameEvent::NONE)
            problems.Require(ids.contains(EnumName(event)), "settings.json lacks " + EnumName(event));
    }
    Settings::CheckDistinct(problems, "events", ids);
});

}  // namespace

void BrindakAnalytics::ReportEvent(const std::string& customEventName, const EventData& eventData,
                                   GameEvent googleEventName) {
    if (!customEventName.empty()) Send(customEventName, eventData);
    const auto entry = eventData.find(INCREMENT);
    // Only an `int` counts as the increment: 5 adds 5 and -3 adds 3, while a missing entry or
    // another type in the variant adds 1.
    const int* increment = entry == eventData.end() ? nullptr : std::get_if<int>(&entry->second);
    Count(googleEventName, increment ? *increment : 1);
}

void BrindakAnalytics::ReportEvent(const std::string& customEventName, GameEvent googleEventName, int increment) {
    ReportEvent(customEventName, EventData{{INCREMENT, increment}}, googleEventName);
}

void BrindakAnalytics::ReportEvent(const std::string& customEventName, GameEvent googleEventName) {
    ReportEvent(customEventName, EventData(), googleEventName);
}

void BrindakAnalytics::ReportEvent(GameEvent googleEventName, int increment) {
    Count(googleEventName, increment);
}

}  // namespace game
