/*
 * Plays the part of an online games service with a profile in memory and on disk. Activate
 * supplies the achievements and Authenticate signs in; until both have happened, reports are
 * refused and screens stay closed. Achievements and scores are saved as they are reported, while
 * event counts only set hasChanges and wait for the next save. Answers and screens go through
 * Scene::Post, so they come after the call that asked for them. Each board's list is kept sorted
 * with the best first, which pruning and the score rows rely on.
 */
#include "platform/local/local_games.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/content/needed_name.h"
#include "engine/content/problems.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/text/translations.h"
#include "platform/panels/host_notice.h"
#include "platform/settings.h"

namespace platform {

using engine::operator""_term;

namespace {

using namespace engine;
using Score = GamesProfile::Score;

constexpr double COMPLETED = 100;
constexpr int SCORES_KEPT = 10;
constexpr int SCORES_IN_OVERVIEW = 3;

const std::string& IdOf(Leaderboard leaderboard) {
    return Settings::Get().gamesService.leaderboards.at(EnumName(leaderboard));
}

bool HoldsTimes(Leaderboard leaderboard) {
    return leaderboard != Leaderboard::ENDLESS_NIGHTS;
}

std::int64_t Today() {
    // The division drops the part of a day, so 90000 seconds give day 1.
    return static_cast<std::int64_t>(WallClock::LocalSeconds() / (24 * 3600));
}

std::string DateText(std::int64_t day) {
    // Day 31, for example, becomes 1970-02-01.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string ScoreText(Leaderboard leaderboard, std::int64_t score) {
    if (!HoldsTimes(leaderboard)) return std::to_string(score);
    // Times are in milliseconds, and the fraction of a second is dropped: 3723999 gives 3723
    // seconds, shown as 1:02:03.
    const std::int64_t seconds = score / 1000;
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// Keeps the best of all time and the best of today.
void Prune(std::vector<Score>& scores) {
    std::vector<Score> kept;
    int keptOfToday = 0;
    for (const Score& score : scores) {
        // The count rises only for scores of today, since && stops at other days. With ten older
        // scores ahead, a score of today in eleventh place is still kept, so a list can hold up to
        // twenty. Once its day is over, the next pruning drops it.
        const bool isAmongTodays = score.day == Today() && keptOfToday++ < SCORES_KEPT;
        if (isAmongTodays || std::ssize(kept) < SCORES_KEPT) kept.push_back(score);
    }
    scores = std::move(kept);
}

void Reply(GamesService::Answer answer, bool succeeded) {
    if (answer) Scene::Post([answer = std::move(answer), succeeded] { answer(succeeded); });
}

// The constant exists so that its initializer registers the check at program start. The check
// covers the ids that IdOf looks up and the term of each board's heading.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    const Settings::Names ids = Settings::Defaults().gamesService.leaderboards;
    for (const Leaderboard leaderboard : EnumValues<Leaderboard>()) {
        problems.Require(ids.contains(EnumName(leaderboard)), "settings.json lacks " + EnumName(leaderboard));
        problems.RequireTerm(LeaderboardTerm(leaderboard));
    }
    Settings::CheckDistinct(problems, "leaderboards", ids);
});

}  // namespace

// The member file is declared before profile and so is set when the profile is read. Swapping the
// two declarations would read from a path not yet constructed.
LocalGames::LocalGames(std::filesystem::path profileFile)
    : file(std::move(profileFile)), profile(GamesProfile::Read(file)) {
    // Counters change with every blow of a battle, so they wait for its end.
    Scene::Loaded().Add(this, [this] { Save(); });
}

LocalGames::~LocalGames() {
    Save();
}

bool LocalGames::Save() {
    // A failed write leaves hasChanges set, so the next call tries again. With nothing to write,
    // the result is true.
    if (hasChanges && profile.Write(file)) hasChanges = false;
    return !hasChanges;
}

void LocalGames::Activate(std::vector<AchievementText> achievements) {
    catalogue = std::move(achievements);
    isActive = true;
}

void LocalGames::Authenticate(Answer answer) {
    Scene::Post([games = Ref(this), answer = std::move(answer)] {
        if (!games) return;
        // A player who is already signed in gets the answer without a second notice. A failed
        // attempt can be repeated, since the conditions are looked at anew each time.
        if (!games->isSignedIn) {
            games->isSignedIn = games->isActive && Settings::Get().gamesService.allowsSignIn;
            HostNotice::Show(
                Translations::Get(games->isSignedIn ? "games_signed_in"_notice : "games_sign_in_failed"_notice));
        }
        if (answer) answer(games->isSignedIn);
    });
}

void LocalGames::ReportProgress(const std::string& achievementId, double progress, Answer answer) {
    const auto known = std::ranges::find(catalogue, achievementId, &AchievementText::id);
    if (!isSignedIn || known == catalogue.end()) return Reply(std::move(answer), false);
    // Only the first completion is stored and announced, as insert tells whether the id is new.
    // Progress below 100 is answered with true but not kept.
    if (progress >= COMPLETED && profile.achievements.insert(achievementId).second) {
        hasChanges = true;
        HostNotice::Show(Translations::Get("games_unlocked"_notice) + Translations::GetOrTerm(known->title));
        return Reply(std::move(answer), Save());
    }
    Reply(std::move(answer), true);
}

void LocalGames::LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) {
    std::vector<Achievement> achievements;
    if (isSignedIn) {
        for (const auto& known : catalogue) achievements.push_back({known.id, profile.achievements.contains(known.id)});
    }
    if (answer) Scene::Post([answer = std::move(answer), achievements] { answer(achievements); });
}

void LocalGames::ReportScore(Leaderboard leaderboard, std::int64_t score, Answer answer) {
    if (!isSignedIn) return Reply(std::move(answer), false);
    std::vector<Score>& scores = profile.scores[IdOf(leaderboard)];
    // Less is better for times, and more is better for the other board.
    const auto isWorse = [&](const Score& other) {
        return HoldsTimes(leaderboard) ? other.value > score : other.value < score;
    };
    // The new score goes before the first worse one, so among equals the earlier stays ahead:
    // 60000 reported to a list of 60000 and 90000 lands second. If none is worse, it goes to the
    // end.
    scores.insert(std::ranges::find_if(scores, isWorse), {score, Today()});
    Prune(scores);
    hasChanges = true;
    Reply(std::move(answer), Save());
}

void LocalGames::IncrementEvent(const std::string& eventId, std::int64_t increment) {
    if (!isSignedIn) return;
    profile.events[eventId] += increment;
    hasChanges = true;
}

void LocalGames::ShowWhenSignedIn(std::function<void()> show) {
    // The callers' closures hold a plain this, which is valid because show runs only while the Ref
    // still finds the object.
    Scene::Post([games = Ref(this), show = std::move(show)] {
        if (games && games->isSignedIn) show();
    });
}

void LocalGames::ShowAchievements() {
    ShowWhenSignedIn([this] {
        GamesPanel& panel = GamesPanel::Open("achievements"_gamesTitle);
        for (const AchievementText& known : catalogue) {
            panel.AddAchievement(known.title, known.description, profile.achievements.contains(known.id));
        }
    });
}

void LocalGames::ShowLeaderboards() {
    ShowWhenSignedIn([this] {
        GamesPanel& panel = GamesPanel::Open("games_leaderboards"_gamesTitle);
        for (const Leaderboard leaderboard : EnumValues<Leaderboard>()) {
            AddScoreRows(panel, leaderboard, TimeSpan::ALL_TIME, SCORES_IN_OVERVIEW);
        }
    });
}

void LocalGames::ShowLeaderboard(Leaderboard leaderboard, TimeSpan span) {
    ShowWhenSignedIn([this, leaderboard, span] {
        const char* title = span == TimeSpan::DAILY ? "games_best_today"_gamesTitle : "games_best_ever"_gamesTitle;
        AddScoreRows(GamesPanel::Open(title), leaderboard, span, SCORES_KEPT);
    });
}

void LocalGames::AddScoreRows(GamesPanel& panel, Leaderboard leaderboard, TimeSpan span, int mostRows) {
    panel.AddHeading(LeaderboardTerm(leaderboard));
    int rank = 0;
    for (const Score& score : profile.scores[IdOf(leaderboard)]) {
        // The rank counts only rows that are shown, so the best score of today is number 1 even
        // when older scores stand above it in the list.
        if (rank == mostRows || (span == TimeSpan::DAILY && score.day != Today())) continue;
        panel.AddScore(std::to_string(++rank), DateText(score.day), ScoreText(leaderboard, score.value));
    }
    // A board without matching scores gets one row that says so, instead of a bare heading.
    if (rank == 0) panel.AddScore("", Translations::Get("games_no_scores"_gamesRow), "");
}

}  // namespace platform
