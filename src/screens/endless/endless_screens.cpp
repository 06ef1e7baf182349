/*
 * Carries a player through the endless mode: its menu, the intro that starts a fresh run, and the
 * screen that follows a lost one. The menu continues a stored run directly, while a new game goes
 * through the intro, whose StartNewGame replaces the run. Both ways end in GoToArmoryOrNight,
 * after the data has been switched to this mode. HAS_SEEN_INTRO links menu and intro through the
 * store: the menu sends the player on while it is unset, and the intro sets it.
 */
#include "screens/endless/endless_screens.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "progress/endless_deads_data.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"
#include "services/games/google_play_manager.h"

namespace game {

namespace {

constexpr const char* HAS_SEEN_INTRO = "hasSeenEndlessDeadsIntroBefore";
constexpr float TRUMPET_DELAY = 1, MUSIC_DELAY = 3;

// Shared by OnStart and Check, so the text that is checked is built like the one that is shown.
std::string CurrentNightText(int night, std::string_view language) {
    return fmt::format("({} {})", Translations::GetIn(language, "Night"_term), night);
}

std::string SurvivedText(int nights, std::string_view language) {
    // Phrase, number, noun and exclamation mark keep this order in each language, so the
    // translations have to fit it.
    return fmt::format("{} {} {}!", Translations::GetIn(language, "You have survived for"_term), nights,
                       Translations::GetIn(language, "nights"_term));
}

bool IsRunUnderWay() {
    return EndlessDeadsData::_currentDay() != 0;
}

void GoToArmoryOrNight() {
    // Unspent points lead to the armory before the night. The points are those in force now, so
    // callers switch the mode before they come here.
    if (CampaignData::upgradePoints > 0) return LoadingScreen::LoadLevel("Armory"_scene);
    Game::levelToLoad = EndlessDeadsData::LEVEL_NAME;
    LoadingScreen::LoadLevel("Game"_scene);
}

void ShowTodaysLongestRuns() {
    if (!GooglePlayManager::IsLoggedIn()) return;
    GooglePlayManager::Service().ShowLeaderboard(Leaderboard::ENDLESS_NIGHTS, GamesService::TimeSpan::DAILY);
}

}  // namespace

ENGINE_REGISTER(EndlessDeadsMenu);
ENGINE_REGISTER(EndlessDeadsIntro);
ENGINE_REGISTER(EndOfDeadsMenu);

void EndlessDeadsMenu::Describe(Schema<EndlessDeadsMenu>& schema) {
    schema.Field("continueButton", &EndlessDeadsMenu::continueButton)
        .Field("areYouSure", &EndlessDeadsMenu::areYouSure)
        .Field("currentDayText", &EndlessDeadsMenu::currentDayText)
        .Field("totalZombiesKilled", &EndlessDeadsMenu::totalZombiesKilled)
        .Field("bestDaysSurvived", &EndlessDeadsMenu::bestDaysSurvived)
        .Operation("ContinueButton", &EndlessDeadsMenu::ContinueButton)
        .Operation("NewGameButton", &EndlessDeadsMenu::NewGameButton)
        .Operation("StartNewGame", &EndlessDeadsMenu::StartNewGame)
        .Operation("MainMenuButton", &EndlessDeadsMenu::MainMenuButton)
        .Operation("ShowLeaderboard", &EndlessDeadsMenu::ShowLeaderboard);
}

void EndlessDeadsMenu::OnEnable() {
    ADHelper::ShowInter();
    ADHelper::ShowBanner();
}

void EndlessDeadsMenu::Check(Problems& problems) const {
    if (!currentDayText) return;
    // Uses the widest night instead of the current one, so a text too small for a long run shows
    // up before a player gets that far.
    currentDayText->CheckTexts(problems, "the night of a run", [](std::string_view code) {
        return CurrentNightText(EndlessDeadsData::WIDEST_NIGHT, code);
    });
}

void EndlessDeadsMenu::OnStart() {
    areYouSure->SetActive(false);
    continueButton->SetActive(IsRunUnderWay());
    // The stored day counts from 0 and the text from 1: day 4 is shown as night 5.
    currentDayText->SetText(CurrentNightText(EndlessDeadsData::_currentDay() + 1, Translations::LanguageCode()));
    totalZombiesKilled->SetText(std::to_string(EndlessDeadsData::_totalZombiesKilled()));
    bestDaysSurvived->SetText(std::to_string(EndlessDeadsData::_bestDaysSurvived()));
    // The intro sets the flag, not this line, so a player who never reached the intro is sent
    // there again.
    if (Store::GetInt(HAS_SEEN_INTRO) == 0) StartNewGame();
}

void EndlessDeadsMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) MainMenuButton();
}

void EndlessDeadsMenu::ContinueButton() {
    EndlessDeadsData::SwitchToEndlessDeadsMode();
    // The button is hidden when no run is under way; should this be called all the same, it starts
    // one.
    if (!IsRunUnderWay()) EndlessDeadsData::StartNewEndlessDeadsCampaign();
    GoToArmoryOrNight();
}

void EndlessDeadsMenu::NewGameButton() {
    // This only opens the question; the stored run is kept until the intro starts a new one.
    if (IsRunUnderWay()) return areYouSure->SetActive(true);
    StartNewGame();
}

void EndlessDeadsMenu::StartNewGame() {
    LoadingScreen::LoadLevel("EndlessDeadsIntro"_scene);
}

void EndlessDeadsMenu::MainMenuButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void EndlessDeadsMenu::ShowLeaderboard() {
    ShowTodaysLongestRuns();
}

void EndlessDeadsIntro::Describe(Schema<EndlessDeadsIntro>& schema) {
    schema.Field("introAnimation", &EndlessDeadsIntro::introAnimation)
        .Field("skipButton", &EndlessDeadsIntro::skipButton)
        .Operation("StartNewGame", &EndlessDeadsIntro::StartNewGame)
        .Operation("SkipButton", &EndlessDeadsIntro::SkipButton);
}

void EndlessDeadsIntro::OnStart() {
    // Later viewings return here, with the skip button left as the scene has it and no ad
    // requested.
    if (Store::GetInt(HAS_SEEN_INTRO) != 0) return;
    skipButton->SetActive(false);
    Store::SetFlag(HAS_SEEN_INTRO, true);
    ADHelper::ShowInter();
}

void EndlessDeadsIntro::OnFrame() {
    // A normalized time of 1 is the end of one full play. Escape also works on the first viewing,
    // when the button is hidden.
    if (introAnimation->NormalizedTime() >= 1 || Input::KeyDown(Key::ESCAPE)) StartNewGame();
}

void EndlessDeadsIntro::StartNewGame() {
    // The mode comes first, then the run, then the choice of scene, which reads the points that
    // the first two leave behind.
    EndlessDeadsData::SwitchToEndlessDeadsMode();
    EndlessDeadsData::StartNewEndlessDeadsCampaign();
    GoToArmoryOrNight();
}

void EndOfDeadsMenu::Describe(Schema<EndOfDeadsMenu>& schema) {
    schema.Field("endOfDeadText", &EndOfDeadsMenu::endOfDeadText)
        .Field("trumpet", &EndOfDeadsMenu::trumpet)
        .Field("music", &EndOfDeadsMenu::music)
        .Operation("MainMenuButton", &EndOfDeadsMenu::MainMenuButton)
        .Operation("ShowLeaderboard", &EndOfDeadsMenu::ShowLeaderboard);
}

void EndOfDeadsMenu::Check(Problems& problems) const {
    if (!endOfDeadText) return;
    endOfDeadText->CheckTexts(problems, "the nights of a run",
                              [](std::string_view code) { return SurvivedText(EndlessDeadsData::WIDEST_NIGHT, code); });
}

void EndOfDeadsMenu::OnStart() {
    endOfDeadText->SetText(SurvivedText(EndlessDeadsData::daysSurvivedInLastRun, Translations::LanguageCode()));
    CallAfter("StartTrumpet", TRUMPET_DELAY, [this] { trumpet->Play(); });
    // Both delays count from here, so the music starts two seconds after the trumpet.
    CallAfter("StartMusic", MUSIC_DELAY, [this] { music->Play(); });
}

void EndOfDeadsMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) MainMenuButton();
}

void EndOfDeadsMenu::MainMenuButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void EndOfDeadsMenu::ShowLeaderboard() {
    ShowTodaysLongestRuns();
}

}  // namespace game
