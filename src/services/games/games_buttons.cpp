/*
 * Connects menu buttons to the games service, with three ways of following the sign-in state. The
 * main menu asks on every frame, the Android button asks once when it starts, and the iOS menu
 * waits for the answer to its own sign-in request.
 */
#include "services/games/games_buttons.h"

#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "services/games/google_play_manager.h"

namespace game {

ENGINE_REGISTER(GooglePlayMainMenu);
ENGINE_REGISTER(AndroidLeaderboardButton);
ENGINE_REGISTER(IOSMainMenu);

void GooglePlayMainMenu::Describe(Schema<GooglePlayMainMenu>& schema) {
    schema.Field("googleLeaderboardButton", &GooglePlayMainMenu::googleLeaderboardButton)
        .Field("googleLoginButton", &GooglePlayMainMenu::googleLoginButton)
        .Operation("Login", &GooglePlayMainMenu::Login)
        .Operation("ShowAchievementsUI", &GooglePlayMainMenu::ShowAchievementsUI)
        .Operation("ShowLeaderboardUI", &GooglePlayMainMenu::ShowLeaderboardUI)
        .Operation("ShowQuesetsUI", &GooglePlayMainMenu::ShowQuesetsUI);
}

void GooglePlayMainMenu::OnStart() {
    googleLoginButton->SetActive(false);
    instance = this;
}

void GooglePlayMainMenu::OnFrame() {
    // Asking each frame lets Login return without a callback: the buttons change once the service
    // reports the new state.
    const bool isSignedIn = GooglePlayManager::IsLoggedIn();
    wasPreviouslyNotLoggedIn = !isSignedIn;
    googleLeaderboardButton->SetActive(isSignedIn);
    googleLoginButton->SetActive(!isSignedIn);
}

void GooglePlayMainMenu::Login() {
    GooglePlayManager::Login();
}

void GooglePlayMainMenu::ShowAchievementsUI() {
    GooglePlayManager::ShowAchievements();
}

void GooglePlayMainMenu::ShowLeaderboardUI() {
    GooglePlayManager::ShowLeaderboards();
}

void AndroidLeaderboardButton::Describe(Schema<AndroidLeaderboardButton>& schema) {
    schema.Operation("OpenLeaderboard", &AndroidLeaderboardButton::OpenLeaderboard);
}

void AndroidLeaderboardButton::OnStart() {
    GetObject().SetActive(GooglePlayManager::IsLoggedIn());
}

void AndroidLeaderboardButton::OpenLeaderboard() {
    // Asked again because the state may have changed since OnStart. While signed out this does
    // nothing, whereas GooglePlayManager::ShowLeaderboards would start a sign-in.
    if (GooglePlayManager::IsLoggedIn()) GooglePlayManager::Service().ShowLeaderboards();
}

void IOSMainMenu::Describe(Schema<IOSMainMenu>& schema) {
    schema.Field("leaderboardButton", &IOSMainMenu::leaderboardButton)
        .Field("signinButton", &IOSMainMenu::signinButton)
        .Operation("Login", &IOSMainMenu::Login);
}

void IOSMainMenu::OnStart() {
    if (signinButton) signinButton->SetActive(false);
}

void IOSMainMenu::Login() {
    Log::Debug("Attempt to login to gamecenter");
    GooglePlayManager::Activate();
    // The answer may come after the menu is gone, so the callback holds a Ref and tests it; the
    // flag is stored either way.
    GooglePlayManager::Service().Authenticate([menu = Ref(this)](bool succeeded) {
        Log::Debug("{}", succeeded ? "Is authenticated" : "Problem authenticating");
        Store::SetFlag("IOSLogin", succeeded);
        Store::Flush();
        if (menu) menu->ShowButtons(succeeded);
    });
}

void IOSMainMenu::ShowButtons(bool isSignedIn) {
    // A failure leaves the leaderboard button as it was and brings back the sign-in button, hidden
    // since OnStart, for another try.
    if (isSignedIn && leaderboardButton) leaderboardButton->SetActive(true);
    if (signinButton) signinButton->SetActive(!isSignedIn);
}

}  // namespace game
