/*
 * Switches between the save slots and the choice of difficulty, and starts a new campaign from the
 * latter. `ShowNewGameScreen` sets both screens together, so they stay opposite. Once a difficulty
 * is picked, the campaign record is saved and the level's name left in `Game::levelToLoad` before
 * the scene changes.
 */
#include "screens/menus/campaign_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "progress/campaign_data.h"
#include "screens/loading_screen.h"
#include "screens/menu_music.h"

namespace game {

ENGINE_REGISTER(CampaignMenu);

void CampaignMenu::Describe(Schema<CampaignMenu>& schema) {
    schema.Field("backToMainMenuButton", &CampaignMenu::backToMainMenuButton)
        .Field("backButton", &CampaignMenu::backButton)
        .Field("pickSaveSlotsScreen", &CampaignMenu::pickSaveSlotsScreen)
        .Field("startNewGameScreen", &CampaignMenu::startNewGameScreen)
        .Operation("BackToMainMenuButton", &CampaignMenu::BackToMainMenuButton)
        .Operation("StartNewCampaignButton", &CampaignMenu::StartNewCampaignButton)
        .Operation("BackButton", &CampaignMenu::BackButton)
        .Operation("StartNewCampaignWithDifficulty", &CampaignMenu::StartNewCampaignWithDifficulty)
        .Between(CampaignData::NORMAL, CampaignData::INSANE);
}

// Without any saved campaign there is nothing to pick among, so the menu opens on the difficulty
// and takes slot 0.
void CampaignMenu::OnStart() {
    instance = this;
    const bool isFirstCampaign = !CampaignData::DoesACampaignSaveExist();
    ShowNewGameScreen(isFirstCampaign);
    if (isFirstCampaign) CampaignData::SetSaveSlot(0);
}

void CampaignMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackToMainMenuButton();
}

void CampaignMenu::ShowNewGameScreen(bool isShown) {
    startNewGameScreen->SetActive(isShown);
    pickSaveSlotsScreen->SetActive(!isShown);
}

void CampaignMenu::BackToMainMenuButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void CampaignMenu::StartNewCampaignButton() {
    ShowNewGameScreen(true);
}

void CampaignMenu::BackButton() {
    ShowNewGameScreen(false);
}

// The music ends at once instead of at the "Intro" scene, which is not on the list in `MenuMusic`.
// The level is read after `Load`; level 3, for instance, becomes "Level3".
void CampaignMenu::StartNewCampaignWithDifficulty(int difficulty) {
    MenuMusic::DestroyKept();
    CampaignData::SetDifficulty(difficulty);
    CampaignData::Load();
    CampaignData::isTrackingTotalPlayTime = true;
    CampaignData::Save();
    Game::levelToLoad = NeededSeries<LEVEL, "Level{}", 1, CampaignData::LAST_LEVEL>::Name(CampaignData::level);
    LoadingScreen::LoadLevel("Intro"_scene);
}

}  // namespace game
