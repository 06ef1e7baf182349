#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"

namespace platform {

/// The campaign's boards hold milliseconds, the lowest first; the endless one holds nights, the highest first.
ENGINE_ENUM(Leaderboard, CAMPAIGN_NORMAL, CAMPAIGN_HARD, CAMPAIGN_INSANE, ENDLESS_NIGHTS);

/// The term of a board's name.
inline std::string LeaderboardTerm(Leaderboard leaderboard) {
    return "leaderboard_" + engine::EnumName(leaderboard);
}

/// Sign-in, achievements, leaderboards and event counters; reached through `Platform::Games()`.
/// Answers arrive at the top of a later frame, and a callback may be empty. While signed out, reports fail.
class GamesService {
public:
    enum class TimeSpan { DAILY, ALL_TIME };
    using Answer = std::function<void(bool succeeded)>;

    struct Achievement {
        std::string id;
        bool completed = false;
    };
    /// What the service's screens call an achievement; both texts are terms.
    struct AchievementText {
        std::string id, title, description;
    };

    virtual ~GamesService() = default;

    /// Makes this the active games platform; `achievements` are all that the game has.
    virtual void Activate(std::vector<AchievementText> achievements) = 0;
    virtual bool IsActive() const = 0;
    virtual void Authenticate(Answer answer) = 0;
    /// Active, with the local player authenticated.
    virtual bool IsSignedIn() const = 0;

    /// A progress of 100 completes the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) = 0;
    virtual void ReportScore(Leaderboard leaderboard, std::int64_t score, Answer answer) = 0;
    virtual void IncrementEvent(const std::string& eventId, std::int64_t increment) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(Leaderboard leaderboard, TimeSpan span) = 0;
};

}  // namespace platform
