#pragma once

#include <filesystem>

#include "platform/analytics_service.h"

namespace platform {

/// Appends one JSON line for each event. A full file becomes "<name>.old", in place of the one before.
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr std::uintmax_t LARGEST_SIZE = 512 << 10;

    explicit AnalyticsFile(std::filesystem::path path) : file(std::move(path)) {}

    AnalyticsResult CustomEvent(const std::string& name, const EventData& data) override;

private:
    std::filesystem::path file;
};

}  // namespace platform
