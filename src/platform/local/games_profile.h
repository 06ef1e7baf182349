#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// What the local games service knows of its one player, by the service's identifiers.
struct GamesProfile {
    struct Score {
        std::int64_t value = 0;
        /// Local days since 1970-01-01.
        std::int64_t day = 0;
    };

    std::set<std::string> achievements;
    /// The best first.
    std::map<std::string, std::vector<Score>> scores;
    std::map<std::string, std::int64_t> events;

    /// A damaged file is set aside and gives an empty profile.
    static GamesProfile Read(const std::filesystem::path& file);
    /// False, with a warning in the log, when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;
};

}  // namespace platform
