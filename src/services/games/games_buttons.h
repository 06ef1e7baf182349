#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the main menu's sign-in button while signed out, and its leaderboard button while signed in.
class GooglePlayMainMenu : public Behaviour {
public:
    static void Describe(Schema<GooglePlayMainMenu>& schema);

    static inline Ref<GooglePlayMainMenu> instance;
    bool wasPreviouslyNotLoggedIn = true;

    void Login();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    /// The service has no quests to show.
    void ShowQuesetsUI() {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> googleLeaderboardButton, googleLoginButton;
};

/// A leaderboard button that stays only if the player is signed in when it starts.
class AndroidLeaderboardButton : public Behaviour {
public:
    static void Describe(Schema<AndroidLeaderboardButton>& schema);

    void OpenLeaderboard();

protected:
    void OnStart() override;
};

/// Sign-in on the other mobile platform.
class IOSMainMenu : public Behaviour {
public:
    static void Describe(Schema<IOSMainMenu>& schema);

    void Login();

protected:
    void OnStart() override;

private:
    void ShowButtons(bool isSignedIn);

    Ref<Object> leaderboardButton, signinButton;
};

}  // namespace game
