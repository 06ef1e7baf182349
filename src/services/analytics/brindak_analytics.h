#pragma once

#include <string>

#include "platform/analytics_service.h"
#include "services/analytics/game_event.h"

namespace game {

using platform::EventData;

/// Reports a named event to the analytics service and, while signed in, counts one at the games service.
/// An empty name leaves out the first, and `GameEvent::NONE` the second.
class BrindakAnalytics {
public:
    /// Counts the absolute value of the integer "increment" in `eventData`, or else 1.
    static void ReportEvent(const std::string& customEventName, const EventData& eventData, GameEvent googleEventName);
    static void ReportEvent(const std::string& customEventName, GameEvent googleEventName, int increment);
    static void ReportEvent(const std::string& customEventName, GameEvent googleEventName = GameEvent::NONE);
    /// Without a name.
    static void ReportEvent(GameEvent googleEventName, int increment = 1);
};

}  // namespace game
