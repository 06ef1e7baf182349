#pragma once

#include "platform/games_service.h"
#include "platform/local/games_profile.h"
#include "platform/panels/games_panel.h"

namespace platform {

/// A games service with one player, whose profile is a file. Signing in asks nothing and succeeds, unless the
/// settings forbid it.
class LocalGames : public GamesService, public engine::Referable {
public:
    explicit LocalGames(std::filesystem::path profileFile);
    ~LocalGames() override;

    void Activate(std::vector<AchievementText> achievements) override;
    bool IsActive() const override { return isActive; }
    void Authenticate(Answer answer) override;
    bool IsSignedIn() const override { return isSignedIn; }

    void ReportProgress(const std::string& achievementId, double progress, Answer answer) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override;
    void ReportScore(Leaderboard leaderboard, std::int64_t score, Answer answer) override;
    void IncrementEvent(const std::string& eventId, std::int64_t increment) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ShowLeaderboard(Leaderboard leaderboard, TimeSpan span) override;

private:
    bool Save();
    /// Opens a screen after the answers that are on their way, a sign-in's among them.
    void ShowWhenSignedIn(std::function<void()> show);
    void AddScoreRows(GamesPanel& panel, Leaderboard leaderboard, TimeSpan span, int mostRows);

    std::filesystem::path file;
    GamesProfile profile;
    std::vector<AchievementText> catalogue;
    bool isActive = false, isSignedIn = false, hasChanges = false;
};

}  // namespace platform
