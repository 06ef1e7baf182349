#include "screens/tournament/tournament_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/host.h"
#include "progress/campaign_data.h"
#include "progress/shop/shop_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "screens/shop/shop.h"
#include "screens/tournament/tournament_pictures.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

using State = TournamentData::STATE;

ENGINE_REGISTER(TournamentMenu);

void TournamentMenu::Describe(Schema<TournamentMenu>& schema) {
    schema.Field("tournamentBoard", &TournamentMenu::tournamentBoard)
        .Field("tournamentScreen", &TournamentMenu::tournamentScreen)
        .Field("timerScreen", &TournamentMenu::timerScreen)
        .Field("resumeScreen", &TournamentMenu::resumeScreen)
        .Field("startScreen", &TournamentMenu::startScreen)
        .Field("mainCanvas", &TournamentMenu::mainCanvas)
        .Field("winLossCanvas", &TournamentMenu::winLossCanvas)
        .Field("avatarSelection", &TournamentMenu::avatarSelection)
        .Field("crownsText", &TournamentMenu::crownsText)
        .Field("backButton", &TournamentMenu::backButton)
        .Field("topRightMenu", &TournamentMenu::topRightMenu)
        .Field("trophyRoom", &TournamentMenu::trophyRoom)
        .Field("normalCrowns", &TournamentMenu::normalCrowns)
        .Field("hardCrowns", &TournamentMenu::hardCrowns)
        .Field("insaneCrowns", &TournamentMenu::insaneCrowns)
        .Field("tournamentMusic", &TournamentMenu::tournamentMusic)
        .Operation("ShowRelevantScreen", &TournamentMenu::ShowRelevantScreen)
        .Operation("HideScreens", &TournamentMenu::HideScreens)
        .Operation("ShowTimerScreen", &TournamentMenu::ShowTimerScreen)
        .Operation("ShowStartScreen", &TournamentMenu::ShowStartScreen)
        .Operation("ShowLadderScreen", &TournamentMenu::ShowLadderScreen)
        .Operation("ShowTournamentScreen", &TournamentMenu::ShowTournamentScreen)
        .Operation("ShowWinLossScreen", &TournamentMenu::ShowWinLossScreen)
        .Operation("StartTournament", &TournamentMenu::StartTournament)
        .Between(CampaignData::NORMAL, CampaignData::INSANE)
        .Operation("SkipTimer", &TournamentMenu::SkipTimer)
        .Operation("Back", &TournamentMenu::Back)
        .Operation("OpenAchievements", &TournamentMenu::OpenAchievements)
        .Operation("OpenShop", &TournamentMenu::OpenShop)
        .Operation("ClickGemBtn", &TournamentMenu::ClickGemBtn);
}

void TournamentMenu::Check(Problems& problems) const {
    for (const Object* screen : {tournamentScreen, timerScreen, resumeScreen, winLossCanvas, avatarSelection}) {
        problems.Require(screen && !screen->IsActiveSelf(),
                         "its screens must start inactive, since they read the record when they are enabled");
    }
}

void TournamentMenu::OnEnable() {
    ADHelper::ShowBanner();
}

void TournamentMenu::OnStart() {
    Time::SetScale(1);
    ShopData::Load();
    TournamentData::Load();
    ShowRelevantScreen();
    trophyRoom->SetActive(false);
    ShowCrowns();
    LoadProfilePictures();
}

void TournamentMenu::ShowCrowns() {
    crownsText->SetText(std::to_string(TournamentData::crownsNormal));
    normalCrowns->SetText(std::to_string(TournamentData::crownsNormal));
    hardCrowns->SetText(std::to_string(TournamentData::crownsHard));
    insaneCrowns->SetText(std::to_string(TournamentData::crownsInsane));
}

void TournamentMenu::LoadProfilePictures() {
    const auto load = [this](const std::string& typeName) {
        const std::string name = Capitalised(typeName);
        if (const Sprite* picture = FindProfilePicture(name)) avatars[name] = picture;
    };
    std::ranges::for_each(EnumNames<PersonalityType>(), load);
    std::ranges::for_each(EnumNames<TournamentData::AvatarType>(), load);
}

void TournamentMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) Back();
    if (platform::Host::isDev && Input::KeyDown(Key::N)) SkipAhead();
}

void TournamentMenu::SkipAhead() {
    switch (TournamentData::GetTournamentState()) {
        case State::IN_PROGRESS: TournamentData::ProgressToNextRound(); break;
        case State::WAITING: TournamentData::SkipWaiting(); break;
        default: return;
    }
    ShowRelevantScreen();
}

void TournamentMenu::ShowRelevantScreen() {
    HideScreens();
    mainCanvas->SetActive(true);
    tournamentMusic->SetActive(true);
    switch (TournamentData::GetTournamentState()) {
        case State::WAITING: return ShowTimerScreen();
        case State::READY_TO_START: return ShowStartScreen();
        case State::IN_PROGRESS:
            return LoadingScreen::previousLevel == "MainMenu"_scene ? ShowTournamentScreen() : ShowLadderScreen();
        case State::WIN_LOSS: return ShowWinLossScreen();
    }
}

void TournamentMenu::HideScreens() {
    for (Object* screen :
         {winLossCanvas, avatarSelection, tournamentScreen, timerScreen, tournamentBoard, resumeScreen, startScreen}) {
        screen->SetActive(false);
    }
    backButton->SetActive(true);
    topRightMenu->SetActive(true);
}

void TournamentMenu::ShowOnBoard(Object& screen) {
    HideScreens();
    screen.SetActive(true);
    tournamentBoard->SetActive(true);
}

void TournamentMenu::ShowTimerScreen() {
    ShowOnBoard(*timerScreen);
}

void TournamentMenu::ShowStartScreen() {
    ShowOnBoard(*startScreen);
}

void TournamentMenu::ShowTournamentScreen() {
    ShowOnBoard(*resumeScreen);
}

void TournamentMenu::ShowLadderScreen() {
    HideScreens();
    tournamentScreen->SetActive(true);
    backButton->SetActive(false);
    topRightMenu->SetActive(false);
}

void TournamentMenu::ShowWinLossScreen() {
    winLossCanvas->SetActive(true);
    tournamentMusic->SetActive(false);
}

void TournamentMenu::StartTournament(int difficulty) {
    TournamentData::StartTournament(difficulty);
    BrindakAnalytics::ReportEvent("Start Tournament", GameEvent::START_TOURNAMENT);
}

void TournamentMenu::SkipTimer() {
    const int cost = TournamentData::GemCostToSkip();
    if (ShopData::gems < cost) return OpenShop();
    ShopData::SpendGems(cost);
    TournamentData::SkipWaiting();
    BrindakAnalytics::ReportEvent("Skip Wait", GameEvent::SKIP_WAIT, cost);
    ShowRelevantScreen();
}

void TournamentMenu::Back() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void TournamentMenu::OpenAchievements() {
    LoadingScreen::LoadLevel("Achievements"_scene);
}

void TournamentMenu::OpenShop() {
    Shop::shouldOpenGemShop = true;
    LoadingScreen::LoadLevel("Shop"_scene);
}

void TournamentMenu::ClickGemBtn() {
    Log::Debug("The gem counter was clicked");
}

}  // namespace game
