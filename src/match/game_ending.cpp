/*
 * Takes a battle from its result to the next scene. DelayedWin() and DelayedLose() branch on the
 * game type, update the stored progress, freeze the battle and show a screen or leave at once.
 * Quit() branches on the game type again and, with HasPlayerWon(), picks the scene to load.
 * FreezeAndClearHud() has to run before any end screen is shown, because it hides every direct
 * child of the display, those screens included.
 */
#include <array>

#include "battle/personality.h"
#include "battle/team/team.h"
#include "engine/audio/audio_source.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "match/endless/endless_deads.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/levels/level.h"
#include "match/panels/unit_unlocked.h"
#include "match/panels/win_menu.h"
#include "progress/achievements_data.h"
#include "progress/chests/loot_box_data.h"
#include "progress/endless_deads_data.h"
#include "progress/shop/shop_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "screens/presentation/fade_out_in.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/brindak_analytics.h"
#include "services/games/google_play_manager.h"

namespace game {

namespace {

using GameType = Level::GAME_TYPE;
using Achievement = AchievementsData::AchievementType;

/// All that a campaign gives: whoever still has them has bought nothing.
constexpr int UNSPENT_UPGRADE_POINTS = 24;
constexpr int UPGRADE_POINTS_PER_NIGHT = 2;
// Counted from the loading of the scene; see SaveAndQuitForEndlessDeads().
constexpr float SECONDS_TO_LEAVE_A_NIGHT = 30;
constexpr const char* TOURNAMENT_PLACEMENT = "crownOfVarethos";

/// What finishing the campaign counts as, by difficulty.
struct Finish {
    Achievement achievement;
    Leaderboard leaderboard;
    const char* eventName;
    GameEvent event;
};

// Indexed by the numeric value of CampaignData::difficulty, so the order must match that
// enumeration.
constexpr std::array<Finish, 3> FINISHES{{
    {Achievement::FINISH_NORMAL, Leaderboard::CAMPAIGN_NORMAL, "Finish On Normal", GameEvent::FINISH_ON_NORMAL},
    {Achievement::FINISH_HARD, Leaderboard::CAMPAIGN_HARD, "Finish On Hard", GameEvent::FINISH_ON_HARD},
    {Achievement::FINISH_INSANE, Leaderboard::CAMPAIGN_INSANE, "Finish On Insane", GameEvent::FINISH_ON_INSANE},
}};

/// What the player has gained on reaching a campaign level.
std::vector<UnitUnlocked::UnitType> UnlockedAt(int level) {
    using enum UnitUnlocked::UnitType;
    // A level that is not listed unlocks nothing, and ShowUnlockOrQuit() then goes straight on to
    // Quit().
    switch (level) {
        case 2: return {ARCHER, CASTLE_ARCHER};
        case 4: return {ZUDIREDUVE};
        case 5: return {VORIDADA};
        case 7: return {RAZEREVA};
        case 10: return {GIANT};
        default: return {};
    }
}

void ClearFade() {
    if (FadeOutIn* fade = FadeOutIn::Find()) fade->isFadingOut = true;
}

}  // namespace

// Minutes do not roll over into hours: 75 gives "01:15" and 6000 gives "100:00".
std::string Game::FormatTime(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// One win menu serves all three modes, so the parts that belong to a single mode are switched off
// before the branch for the current mode sets up its own.
void Game::DelayedWin() {
    hud->personalityMessage->SetActive(false);
    WinMenu& menu = *hud->winScreen->GetComponent<WinMenu>();
    menu.endlessBackground->SetActive(false);
    menu.gemsEndlessText->GetObject().SetActive(false);
    menu.gemLandingPadTournament->SetActive(false);
    switch (Level::instance->GetGameType()) {
        case GameType::CAMPAIGN: return WinCampaignLevel(menu);
        case GameType::TOURNAMENT: return WinTournamentMatch(menu);
        case GameType::ENDLESS_DEADS: return WinNight(menu);
    }
}

void Game::WinCampaignLevel(WinMenu& menu) {
    menu.titleText->SetActive(true);
    menu.tournamentModeProfiles->SetActive(false);
    // Read before NextLevel(), so that a change it makes to the flag cannot alter the branches
    // below.
    const bool wasFinished = CampaignData::isCampaignFinished;
    // Has to come before NextLevel(), because the event is chosen by the level just won.
    if (!wasFinished) UpdateLevelFinishedEvents();
    const bool moreLevels = CampaignData::NextLevel();
    // Replays after the campaign is finished add no time. The time field grows only here and
    // becomes the leaderboard score, while totalTime also takes in lost battles through
    // StoreUnwonPlayTime().
    if (!wasFinished) {
        CampaignData::time += Time::SinceSceneLoad();
        CampaignData::totalTime += Time::SinceSceneLoad();
    }
    // At once, because whatever reads an upgrade loads the record anew.
    CampaignData::Save();
    BrindakAnalytics::ReportEvent("Level Completed", GameEvent::LEVEL_COMPLETED);
    FreezeAndClearHud();
    GenerateGems();
    // Only the first win of the last level goes to FinishCampaign(), which loads another scene
    // instead of showing the win screen.
    if (moreLevels || wasFinished) {
        ShowWinScreen(menu);
        LootBoxData::AwardStars(LootBoxData::STARS_FOR_CAMPAIGN);
        menu.winMessageText->SetTerm(Level::instance->winMessage);
    } else {
        FinishCampaign();
    }
    CampaignData::Save();
}

void Game::UpdateLevelFinishedEvents() {
    const int level = CampaignData::level;
    if (level < 1 || level > CampaignData::LAST_LEVEL) return;
    // Relies on the level events having consecutive values: level 3 reports FINISH_LEVEL_1 + 2.
    BrindakAnalytics::ReportEvent(fmt::format("Finish Level {}", level),
                                  static_cast<GameEvent>(static_cast<int>(GameEvent::FINISH_LEVEL_1) + level - 1));
}

// A difficulty outside FINISHES earns no achievement, score or event, but still gets the stars and
// the closing scene.
void Game::FinishCampaign() {
    const auto difficulty = static_cast<std::size_t>(CampaignData::difficulty);
    const Finish* finish = difficulty < FINISHES.size() ? &FINISHES[difficulty] : nullptr;
    if (finish) AchievementsData::Unlock(finish->achievement);
    LootBoxData::AwardStars(LootBoxData::STARS_FOR_COMPLETING_CAMPAIGN);
    if (CampaignData::upgradePoints == UNSPENT_UPGRADE_POINTS) {
        AchievementsData::Unlock(Achievement::DONT_NEED_NO_UPGRADES);
    }
    if (finish && GooglePlayManager::IsLoggedIn()) {
        // The leaderboard takes whole milliseconds, rounded up: 12.3456 seconds become 12346.
        const auto milliseconds = static_cast<std::int64_t>(std::ceil(CampaignData::time * 1000));
        GooglePlayManager::Service().ReportScore(finish->leaderboard, milliseconds, {});
        BrindakAnalytics::ReportEvent(finish->eventName, finish->event);
    }
    LoadingScreen::LoadLevel("EndOfGame"_scene, false);
}

void Game::WinTournamentMatch(WinMenu& menu) {
    Log::Debug("The player has won a tournament match");
    const Personality* persona = Level::instance->personality;
    menu.ShowProfileOf(persona);
    // Comes before the stars are awarded, because HasWonTournament() must already take this match
    // into account to pick the larger award.
    TournamentData::ProgressToNextRound();
    LootBoxData::AwardStars(TournamentData::HasWonTournament() ? LootBoxData::STARS_FOR_WINNING_TOURNAMNET
                                                               : LootBoxData::STARS_FOR_TOURNAMNET);
    FreezeAndClearHud();
    GenerateGems();
    ShowWinScreen(menu);
    menu.titleText->SetActive(false);
    menu.tournamentModeProfiles->SetActive(true);
    // The level may have no personality, and then no admission is shown.
    if (persona) menu.ShowAdmissionOf(*persona);
}

void Game::WinNight(WinMenu& menu) {
    Log::Debug("The player has survived the night");
    LootBoxData::AwardStars(LootBoxData::STARS_FOR_ENDLESS_DEADS);
    menu.UseNightLayout();
    FreezeAndClearHud();
    CampaignData::upgradePoints += UPGRADE_POINTS_PER_NIGHT;
    // Saved before GenerateGems(), because a reload of the record on the way would otherwise drop
    // the new points.
    CampaignData::Save();
    GenerateGems();
    ShowWinScreen(menu);
    // The stored count runs over the whole endless campaign, so the night's share is a difference:
    // 130 in all with 90 before makes 40.
    const int kills = EndlessDeadsData::_zombiesKilled();
    menu.winMessageText->SetText(
        WinMenu::NightsKills(kills - EndlessDeads::zombiesKilledBefore, kills, Translations::LanguageCode()));
}

// Hides direct children only. An end screen nested deeper would stay invisible under a hidden
// parent, which is why Hud::Check() demands that they be direct children.
void Game::FreezeAndClearHud() {
    // A copy, because a hook may change the children. Time stops last, because hiding the pause menu starts it.
    for (Object* child : std::vector(hud->GetObject().Children())) child->SetActive(false);
    Time::SetScale(0);
}

void Game::GenerateGems() {
    // The reward's gems look for their landing place among the active objects.
    hud->winScreen->SetActive(true);
    gemReward = ShopData::GenerateGems(std::floor(Time::Now()), CampaignData::difficulty);
    CampaignData::Save();
    // Hidden again because the campaign's finish never shows it; the other wins bring it back
    // through ShowWinScreen().
    hud->winScreen->SetActive(false);
}

void Game::ShowWinScreen(WinMenu& menu) {
    hud->winScreen->SetActive(true);
    menu.timeText->SetText(FormatTime(static_cast<int>(Time::SinceSceneLoad())));
    menu.gemsText->SetText("0");
    ClearFade();
}

// A lost campaign battle waits on the defeat screen for the player's choice, while the other two
// modes go on to Quit() at once.
void Game::DelayedLose() {
    FreezeAndClearHud();
    switch (Level::instance->GetGameType()) {
        case GameType::CAMPAIGN: StoreUnwonPlayTime(); return hud->defeatScreen->SetActive(true);
        case GameType::TOURNAMENT: TournamentData::FinishTournament(); return Quit();
        case GameType::ENDLESS_DEADS: hud->endlessDeadsDefeatScreen->SetActive(true); return Quit();
    }
}

void Game::StoreUnwonPlayTime() {
    // The exchange sets the flag and returns its old value, so losing after 300 seconds and then
    // pressing restart adds the 300 seconds once. The finished check comes first and leaves the
    // flag untouched.
    if (CampaignData::isCampaignFinished || std::exchange(hasCountedPlayTime, true)) return;
    CampaignData::totalTime += Time::SinceSceneLoad();
    CampaignData::Save();
}

void Game::Quit() {
    Time::SetScale(0);
    if (backgroundMusic) backgroundMusic->SetEnabled(false);
    for (AudioSource* source : Scene::FindAll<AudioSource>()) source->Stop();
    switch (Level::instance->GetGameType()) {
        case GameType::CAMPAIGN: return CampaignProgressToNextScreen();
        case GameType::TOURNAMENT: return LeaveTournamentMatch();
        case GameType::ENDLESS_DEADS: return LeaveNight();
    }
}

void Game::CampaignProgressToNextScreen() {
    // The armory follows only a win in an unfinished campaign; a loss or a replay leads back to
    // the map.
    LoadingScreen::LoadLevel(CampaignData::isCampaignFinished || !HasPlayerWon() ? "Map"_scene : "Armory"_scene);
}

void Game::LeaveTournamentMatch() {
    if (!HasPlayerWon()) TournamentData::FinishTournament();
    // Read after FinishTournament(), so the state reflects a loss. An advertisement is shown only
    // to a player who is still in the tournament or has won it.
    const bool isStillIn = TournamentData::GetTournamentState() == TournamentData::STATE::IN_PROGRESS ||
                           TournamentData::HasWonTournament();
    if (!ShopData::hasDisabledAds && AdvertisementManager::IsReady(TOURNAMENT_PLACEMENT) && isStillIn) {
        AdvertisementManager::ShowAd(TOURNAMENT_PLACEMENT,
                                     [](ShowResult) { LoadingScreen::LoadLevel("Tournament"_scene); });
    } else {
        LoadingScreen::LoadLevel("Tournament"_scene);
    }
}

void Game::LeaveNight() {
    // A survived night keeps the run going. A lost one is closed and replaced by a new run before
    // the closing scene loads.
    if (HasPlayerWon()) return LoadingScreen::LoadLevel("Armory"_scene);
    EndlessDeadsData::Finish();
    EndlessDeadsData::StartNewEndlessDeadsCampaign();
    LoadingScreen::LoadLevel("EndOfDeads"_scene);
}

void Game::ShowUnlockOrQuit() {
    const auto unlocked = UnlockedAt(CampaignData::level);
    if (Level::instance->GetGameType() != GameType::CAMPAIGN || unlocked.empty()) return Quit();
    // Queued before the menu is activated, so that it opens with its units already known.
    for (UnitUnlocked::UnitType type : unlocked) UnitUnlocked::AddUnitToUnlock(type);
    hud->unitUnlockedMenu->SetActive(true);
    hud->winScreen->SetActive(false);
}

void Game::Restart() {
    // The end screens leave time at scale 0, so it must run again before the scene is reloaded.
    Time::SetScale(1);
    const GameType type = Level::instance->GetGameType();
    if (type == GameType::CAMPAIGN) {
        StoreUnwonPlayTime();
        Scene::Load("Game"_scene);
    } else if (type == GameType::TOURNAMENT) {
        // Restarting a match gives up the whole tournament.
        TournamentData::FinishTournament();
        LoadingScreen::LoadLevel("Tournament"_scene);
    }
}

void Game::MainMenu() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void Game::SaveAndQuitForEndlessDeads() {
    // Leaving is possible only early in the night: at 29.9 seconds the scene changes, from 30 on
    // the player gets the notice instead.
    if (Time::SinceSceneLoad() < SECONDS_TO_LEAVE_A_NIGHT) {
        LoadingScreen::LoadLevel("EndlessDeadsPlay"_scene);
    } else {
        endlessDeadsCanNotSaveAndQuit->SetActive(true);
    }
}

}  // namespace game
