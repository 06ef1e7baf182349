/*
 * Turns the presses on the mode menu into scene loads, with Escape acting as the back button. The
 * campaign leads to a further menu, while the endless mode and the tournament drop the kept menu
 * music first. The tournament passes through EnterOrAsk, which either loads the scene at once or
 * shows a panel; ContinueToTournament on that panel loads it without looking at the tutorial flag
 * again.
 */
#include "screens/menus/play_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "match/levels/tutorial.h"
#include "screens/loading_screen.h"
#include "screens/menu_music.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

ENGINE_REGISTER(PlayMenu);
ENGINE_REGISTER(AreYouSureForTournament);

void PlayMenu::Describe(Schema<PlayMenu>& schema) {
    schema.Field("areYouSureForTournamentMenu", &PlayMenu::areYouSureForTournamentMenu)
        .Operation("BackButton", &PlayMenu::BackButton)
        .Operation("PlayButton", &PlayMenu::PlayButton)
        .Operation("EndlessDeadsButton", &PlayMenu::EndlessDeadsButton)
        .Operation("PlayTournamentButton", &PlayMenu::PlayTournamentButton);
}

void PlayMenu::OnStart() {
    areYouSureForTournamentMenu->SetActive(false);
}

void PlayMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackButton();
}

void PlayMenu::BackButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void PlayMenu::PlayButton() {
    BrindakAnalytics::ReportEvent("Play Button Classic");
    // The kept menu music is left alone here, since the next scene is still a menu.
    LoadingScreen::LoadLevel("CampaignMenu"_scene);
}

void PlayMenu::EndlessDeadsButton() {
    MenuMusic::DestroyKept();
    BrindakAnalytics::ReportEvent("Play Button Endless Deads");
    LoadingScreen::LoadLevel("EndlessDeadsPlay"_scene);
}

void PlayMenu::PlayTournamentButton() {
    // Runs before EnterOrAsk decides, so it happens whether the scene loads or the panel opens.
    MenuMusic::DestroyKept();
    BrindakAnalytics::ReportEvent("Play Button Tournament");
    AreYouSureForTournament::EnterOrAsk(*areYouSureForTournamentMenu);
}

void AreYouSureForTournament::Describe(Schema<AreYouSureForTournament>& schema) {
    schema.Operation("ContinueToTournament", &AreYouSureForTournament::ContinueToTournament);
}

// Static and handed the panel, so it works while the panel is still inactive.
void AreYouSureForTournament::EnterOrAsk(Object& panel) {
    if (Store::GetFlag(Tutorial::SEEN_KEY)) {
        LoadingScreen::LoadLevel("Tournament"_scene);
    } else {
        panel.SetActive(true);
    }
}

void AreYouSureForTournament::ContinueToTournament() {
    LoadingScreen::LoadLevel("Tournament"_scene);
}

}  // namespace game
