#pragma once

#include <filesystem>
#include <memory>

#include "platform/json_file.h"
#include "platform/tuning_service.h"

namespace platform {

/// Takes the values from a JSON file, and notices within half a second when it changes, comes or goes.
class TuningFile : public TuningService, public engine::Referable {
public:
    explicit TuningFile(std::filesystem::path path);

    int GetInt(const std::string& key, int fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;

private:
    /// True when the file has changed.
    bool Refresh();
    template <class T>
    T Get(const std::string& key, const T& fallback, bool (*fits)(const Json&)) const;

    std::filesystem::path file;
    std::optional<std::string> text;
    std::shared_ptr<const Json> values;
};

}  // namespace platform
