#pragma once

#include "platform/platform.h"

namespace game {

using platform::GamesService;
using platform::Leaderboard;

/// Sign-in to the games service, and its screens.
class GooglePlayManager {
public:
    /// Once in a run: signs in on a mobile host, unless the last attempt failed or was declined.
    static void Init();
    static bool IsLoggedIn();
    static void Login();
    /// Makes the service the active games platform, and tells it the achievements.
    static void Activate();
    /// While signed out, these start a sign-in first.
    static void ShowAchievements();
    static void ShowLeaderboards();

    /// The service itself, for achievements, scores and single leaderboards.
    static GamesService& Service() { return platform::Platform::Games(); }

private:
    static inline bool isInited = false;
};

}  // namespace game
