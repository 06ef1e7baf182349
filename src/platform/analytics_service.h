/*
 * Defines how named events are reported: an implementation overrides CustomEvent, whose result
 * tells the caller whether the event was accepted, invalid or not written.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/enum_names.h"

namespace platform {

using EventData = std::map<std::string, std::variant<int, std::string>>;
ENGINE_ENUM(AnalyticsResult, Ok, InvalidData, WriteFailed);

/// Takes named events with parameters.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual AnalyticsResult CustomEvent(const std::string& name, const EventData& data) = 0;
};

}  // namespace platform
