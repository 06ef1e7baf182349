/*
 * Runs the course of a match: loading the level, building both sides, pausing, the shop, and the
 * decision. OnStart freezes time behind the start scroll once a level is found, and StartGame
 * later brings the starting units onto the field. From then on OnStep updates both teams, until
 * the first call of Win or Lose names the winner and schedules the delayed ending. The time scale
 * is the shared sign of a pause: 0 means paused, and the music follows it.
 */
#include "match/game.h"

#include "battle/asset_cache.h"
#include "battle/personality.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/audio/audio_source.h"
#include "engine/content/blueprint.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "match/endless/endless_deads.h"
#include "match/hud/hud.h"
#include "match/levels/level.h"
#include "match/panels/pause_menu.h"
#include "match/panels/start_of_game_scroll.h"
#include "progress/endless_deads_data.h"
#include "screens/loading_screen.h"
#include "screens/shop/shop.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

namespace {

constexpr float TOURNAMENT_START_DELAY = 0.01f;
constexpr float WIN_DELAY = 4;
constexpr float LOSE_DELAY = 3;

const char* PlayEventName(Level::GAME_TYPE type) {
    if (type == Level::GAME_TYPE::TOURNAMENT) return "Play Tournament";
    return type == Level::GAME_TYPE::ENDLESS_DEADS ? "Play Endless Deads" : "Play Classic";
}

bool IsLevel(std::string_view name) {
    return Blueprint::TemplateExists(fmt::format("Levels/{}", name));
}

}  // namespace

const NeededName::Kind LEVEL{"level", &IsLevel};

ENGINE_REGISTER(Game);

void Game::Describe(Schema<Game>& schema) {
    schema.Field("hud", &Game::hud)
        .Field("screenEdgeLeft", &Game::screenEdgeLeft)
        .Field("screenEdgeRight", &Game::screenEdgeRight)
        .Field("tutorialMessage", &Game::tutorialMessage)
        .Field("screenSpaceCanvas", &Game::screenSpaceCanvas)
        .Field("backgroundScrollRect", &Game::backgroundScrollRect)
        .Field("backgroundViewPort", &Game::backgroundViewPort)
        .Field("backgroundContent", &Game::backgroundContent)
        .Field("hudBoundary", &Game::hudBoundary)
        .Field("endlessDeadsDay", &Game::endlessDeadsDay)
        .Field("endlessDeadsCanNotSaveAndQuit", &Game::endlessDeadsCanNotSaveAndQuit)
        .Operation("TogglePauseMenu", &Game::TogglePauseMenu)
        .Operation("OpenShop", &Game::OpenShop)
        .Operation("Quit", &Game::Quit)
        .Operation("ShowUnlockOrQuit", &Game::ShowUnlockOrQuit)
        .Operation("Restart", &Game::Restart)
        .Operation("MainMenu", &Game::MainMenu)
        .Operation("SaveAndQuitForEndlessDeads", &Game::SaveAndQuitForEndlessDeads);
}

void Game::Check(Problems& problems) const {
    if (tutorialMessage) Level::CheckMessageBox(problems, *tutorialMessage);
    if (!endlessDeadsDay) return;
    endlessDeadsDay->CheckTexts(problems, "the night's name", [](std::string_view code) {
        return EndlessDeads::NightName(EndlessDeadsData::WIDEST_NIGHT, code);
    });
}

// Constructor and destructor are defined here because the header only declares Team, while
// destroying the unique_ptrs in teams needs the complete type.
Game::Game() = default;
Game::~Game() = default;

void Game::OnStart() {
    backgroundMusic = GetComponent<AudioSource>();
    endlessDeadsDay->GetObject().SetActive(false);
    AssetCache::Init(false);
    instance = this;
    // Time is frozen only after this test, so an abandoned match leaves the time scale as it was
    // for the main menu.
    if (!LoadLevel()) return AbandonMatch();

    Time::SetScale(0);
    hud->startOfGameScroll->GetObject().SetActive(true);
    hud->startOfGameScroll->Load();
    star = &Instantiate("Star"_template);
    enemyStar = &Instantiate("EnemyStar"_template);
    // The order matters: the teams are built from Level::instance, which LoadLevel has to provide,
    // and the mines are set up for teams that must exist by then.
    CreateTeams();
    InitMines();
    InitBarricades();
    Level::instance->LoadAi();
    tutorialMessage->SetActive(false);
    hud->UpdateHud();
    if (CampaignData::IsInTournamentMode()) {
        // A tournament match doesn't wait for the player to dismiss the scroll; DelayedStartGame
        // sets the time scale back to 1 and starts it.
        hud->startOfGameScroll->GetObject().SetActive(false);
        CallAfter("DelayedStartGame", TOURNAMENT_START_DELAY, [this] { DelayedStartGame(); });
    }
    SetUpCamera();
    BrindakAnalytics::ReportEvent(PlayEventName(Level::instance->GetGameType()));
    endlessDeadsCanNotSaveAndQuit->SetActive(false);
}

bool Game::LoadLevel() {
    // A level that already stands in the scene takes precedence, and levelToLoad is then ignored.
    // The result is false only when there is neither such an object nor a template.
    Object* levelObject = Scene::FindByTag("Level");  // plain string: a tag
    if (!levelObject) {
        const auto* original = Templates::FindComponent<Level>("Levels/" + levelToLoad);
        if (!original) return false;
        levelObject = &Instantiate(original->GetObject());
        levelObject->name = levelToLoad;
    }
    levelObject->GetComponent<Level>()->LoadLevel();
    return true;
}

void Game::AbandonMatch() {
    Log::Error("There is no level \"{}\" (templates/Levels/{}.json); going to the main menu", levelToLoad, levelToLoad);
    // OnStart has already published this match, so the reference is taken back. The chosen
    // opponent is dropped too, or it would carry over into a later match.
    instance = nullptr;
    personalityToLoad = nullptr;
    hud->GetObject().SetActive(false);
    GetObject().SetActive(false);
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void Game::CreateTeams() {
    Level& level = *Level::instance;
    // The list owns the teams; friendlyTeam and enemyTeam merely refer to them. The 1 and -1 are
    // the directions in which the sides face each other.
    teams.push_back(std::make_unique<Team>(*screenEdgeLeft, *friendlyWall, 1, friendlyStatue, level.friendlyTeam));
    friendlyTeam = teams.back().get();
    teams.push_back(std::make_unique<Team>(*screenEdgeRight, *enemyWall, -1, enemyStatue, level.enemyTeam));
    enemyTeam = teams.back().get();
    if (level.levelType == Level::LEVEL_TYPE::LAST_MAN_STANDING) {
        // StatueFall skips an inactive statue, so this kind of match ends without a falling one.
        friendlyStatue->GetObject().SetActive(false);
        enemyStatue->GetObject().SetActive(false);
    }
    // The sides can be linked only now that both exist.
    friendlyTeam->SetEnemy(enemyTeam);
    enemyTeam->SetEnemy(friendlyTeam);
}

void Game::DelayedStartGame() {
    Time::SetScale(1);
    StartGame();
}

void Game::StartGame() {
    hasStarted = true;
    const Level& level = *Level::instance;
    for (UnitType type : level.friendlyTeam.startingUnits) friendlyTeam->BuildUnit(type, true);
    for (UnitType type : level.enemyTeam.startingUnits) enemyTeam->BuildUnit(type, true);
    // The extra miners of the difficulty are for standard levels; the other types stop at their
    // starting units.
    if (level.levelType != Level::LEVEL_TYPE::STANDARD) return;
    for (int i = 0; i < difficultyModifers.extraMiners; ++i) enemyTeam->BuildUnit(NeededKind<UnitType::MINER>(), true);
}

void Game::OnStep() {
    friendlyTeam->Update();
    enemyTeam->Update();
}

void Game::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) TogglePauseMenu();
    KeepMusicInStepWithTime();
}

void Game::TogglePauseMenu() {
    if (winningTeam) return;
    if (Shop::instance) return Log::Debug("Can't use back key while shop is open");
    hud->pauseMenu->SetActive(!hud->pauseMenu->IsActiveSelf());
}

void Game::KeepMusicInStepWithTime() {
    // Comparing the states in each frame spares the places that stop time, such as the shop, from
    // handling the music themselves.
    if (!backgroundMusic || !backgroundMusic->IsRunning()) return;
    const bool isPlaying = backgroundMusic->IsPlaying();
    if (IsPaused() && isPlaying) backgroundMusic->Pause();
    if (!IsPaused() && !isPlaying) backgroundMusic->Play();
}

void Game::PlayRandomSound(const std::vector<SoundEffect>& sounds) {
    SoundEffects::PlayRandomSound(sounds, Camera::Main()->Position(), 1, false);
}

bool Game::IsPaused() {
    // A slowed match doesn't count as paused; the scale has to be exactly 0.
    return Time::Scale() == 0;
}

void Game::ResumeTime() {
    const bool isScrollUp = hud && hud->startOfGameScroll && hud->startOfGameScroll->GetObject().IsActive();
    if (!isScrollUp) Time::SetScale(1);
}

void Game::OpenShop() {
    Time::SetScale(0);
    LoadingScreen::ShowLoadingScreen();
    StartRoutine(LoadShop());
}

Routine Game::LoadShop() {
    // The cover is drawn once before the shop's content is built.
    co_await NextFrame();
    Instantiate("shopPrefab/Shop"_template);
    // The HUD takes no input beneath the shop until CloseShop turns it on again.
    hud->GetComponent<Canvas>()->receivesInput = false;
}

void Game::CloseShop() {
    // Goes through ResumeTime instead of setting the scale, so a shop closed while the start
    // scroll is up leaves the match frozen.
    ResumeTime();
    hud->GetComponent<Canvas>()->receivesInput = true;
}

void Game::Win() {
    // A later Win or Lose stops here, so it can neither change the winner nor schedule a second
    // ending.
    if (hasEnded) return;
    CallAfter("DelayedWin", WIN_DELAY, [this] { DelayedWin(); });
    EndMatch(*friendlyTeam);
}

void Game::Lose() {
    Log::Debug("The player has lost");
    if (hasEnded) return;
    CallAfter("DelayedLose", LOSE_DELAY, [this] { DelayedLose(); });
    EndMatch(*enemyTeam);
    Personality* persona = Level::instance->personality;
    if (Level::instance->GetGameType() == Level::GAME_TYPE::TOURNAMENT && persona) persona->Say<&Personality::aiWon>();
}

bool Game::HasPlayerWon() const {
    // The first test keeps an undecided match from counting as won should both references be
    // empty.
    return winningTeam && winningTeam == friendlyTeam;
}

void Game::EndMatch(Team& winner) {
    // The winner must be set before StatueFall, which reads it to tell a lost night and to find
    // the loser's statue.
    winningTeam = &winner;
    StatueFall();
    hasEnded = true;
}

void Game::StatueFall() {
    if (Level::instance->GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS && !HasPlayerWon()) {
        return Log::Debug("The statue stays standing after a lost night");
    }
    Statue* statue = winningTeam->enemyTeam->statue;
    if (!statue || !statue->GetObject().IsActive()) return;
    Object& effect = AssetCache::GetEffect("StatueDeath"_effect);
    const Vec3 foot = statue->Position();
    // The effect takes its x from the middle of the collider, but its height and depth from the
    // statue's own position.
    effect.SetPosition({statue->GetComponent<Collider>()->Bounds().Center().x, foot.y, foot.z});
    // Without a reference the layer follows from where the effect stands, so its position has to
    // be set first.
    SetRenderLayer(effect);
    // From here on the statue hangs below the effect and moves along with it.
    statue->GetObject().SetParent(effect.GetComponent<StatueDeath>()->statueParent);
}

}  // namespace game
