#pragma once

#include <memory>

#include "battle/units/unit_type.h"
#include "common/prelude.h"
#include "match/levels/level_name.h"
#include "match/presentation/sound_effects.h"
#include "progress/campaign_data.h"

namespace game {

class Barricade;
class Hud;
class Mine;
class Personality;
class Statue;
class Team;
class WinMenu;

/// Runs one match, from loading its level to leaving its end screen, and holds the battlefield's geometry.
class Game : public Behaviour {
public:
    using SoundEffect = SoundEffects::SoundEffect;

    /// The most population that a side may hold, on the field and queued.
    static constexpr int POPULATION_LIMIT = 40;
    /// The world y of the far and the near edge of the ground that units walk on.
    static constexpr float BATTLEFIELD_TOP = -2.2807f;
    static constexpr float BATTLEFIELD_BOTTOM = -4.773f;
    static constexpr float BOTTOM_SCALE = 1.14f;
    static constexpr float TOP_SCALE = 0.76f;
    /// A new side's gold, before the level sets its own.
    static constexpr int STARTING_GOLD = 500;

    static inline Ref<Game> instance;
    /// The template under "Levels/" that the next match plays.
    static inline std::string levelToLoad = "Level1"_level;
    /// The opponent of the next tournament match, until its level takes it.
    static inline Ref<Personality> personalityToLoad;

    static void Describe(Schema<Game>& schema);
    /// Lays out the messages of the message box, and the name of a late night.
    void Check(Problems& problems) const override;
    Game();
    ~Game() override;

    /// The markers over each side's steered unit.
    Ref<Object> star, enemyStar;
    Ref<Hud> hud;
    /// The castles, whose colliders bound the field.
    Ref<Object> screenEdgeLeft, screenEdgeRight;
    CampaignData::DifficultyModifiers difficultyModifers;
    Ref<Team> friendlyTeam, enemyTeam;
    Ref<Object> friendlyWall, enemyWall;
    Ref<Object> tutorialMessage;
    Ref<Statue> friendlyStatue, enemyStatue;
    std::vector<Ref<Mine>> mines;
    /// The running number that each new unit gets.
    int unitId = 0;
    bool hasStarted = false;
    bool hasEnded = false;
    /// The canvas for floating texts. Its children have world positions, at 72 layout pixels to the unit.
    Ref<Object> screenSpaceCanvas;
    Ref<AudioSource> backgroundMusic;
    /// The gems that the last win gave.
    int gemReward = 0;
    /// None while the match runs.
    Ref<Team> winningTeam;
    std::vector<Ref<Barricade>> barricades;
    /// The invisible scroll view through which the player swipes the camera.
    Ref<ScrollView> backgroundScrollRect;
    Ref<Object> backgroundViewPort, backgroundContent;
    /// The widget whose bottom edge the statues' health bars stay below.
    Ref<Object> hudBoundary;
    /// The range of the camera's x.
    Box cameraBounds;
    Ref<Text> endlessDeadsDay;
    Ref<Object> endlessDeadsCanNotSaveAndQuit;

    // The course of a match.

    /// Builds both sides' starting units.
    void StartGame();
    static bool IsPaused();
    /// Lets time run again after a pause, unless the start scroll is still up.
    void ResumeTime();
    /// The first call of either decides the match.
    void Win();
    void Lose();
    bool HasPlayerWon() const;
    /// Does nothing once a side has won, or while the shop is open.
    void TogglePauseMenu();
    void OpenShop();
    void CloseShop();
    /// Plays one of the clips at the camera.
    static void PlayRandomSound(const std::vector<SoundEffect>& sounds);

    // Ending and leaving.

    /// Records the result and shows the end screen.
    void DelayedWin();
    void DelayedLose();
    /// Leaves for the screen that follows this kind of match.
    void Quit();
    /// Announces the units that the won level has brought, or leaves when there are none.
    void ShowUnlockOrQuit();
    void Restart();
    void MainMenu();
    void SaveAndQuitForEndlessDeads();
    /// Minutes and seconds, as "07:05".
    static std::string FormatTime(int seconds);

    // The battlefield.

    /// The world y at a share of the field's depth: 0 is the far edge, 1 the near one.
    static constexpr float DepthY(float fraction) {
        return BATTLEFIELD_TOP + (BATTLEFIELD_BOTTOM - BATTLEFIELD_TOP) * fraction;
    }
    /// Draws the object as if it stood at this y.
    static void SetRenderLayer(Object& object, float y);
    /// Draws the object as if it stood where `reference` does; where it stands itself, without one.
    static void SetRenderLayer(Object& object, const Object* reference = nullptr);
    /// The sorting order of something that stands at this y.
    static int layerOrder(float y);
    static float BattlefieldScale(float y);
    /// The width of the world that is in view.
    static float ScreenWidth();
    static bool IsOnScreen(Vec3 position);
    /// Places a pooled effect; none when the location is off screen. `sortingOrder` has no effect.
    static Object* SpawnEffect(const std::string& name, float sortingOrder, Vec3 location,
                               std::string_view sortingLayer);

    /// The inner edges of the two castles.
    float LeftEdge() const;
    float RightEdge() const;
    static float CameraX();
    /// Moves the camera this share of the way to `position`, within its bounds.
    void SetCameraPosition(float position, float lerp);
    /// Follows the player's swipe.
    void ScrollRectMove(Vec2 normalizedPosition);

protected:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    /// False when there is no such level.
    bool LoadLevel();
    void AbandonMatch();
    void CreateTeams();
    void DelayedStartGame();
    void KeepMusicInStepWithTime();
    Routine LoadShop();
    void EndMatch(Team& winner);
    void StatueFall();

    void SetUpCamera();
    void SetUpScrollRect();
    float MidpointOfStatues() const;
    void InitMines();
    void InitMinesForATeam(Team& team, const Object& castle);
    void InitMinesForGoldRush();
    void InitMine(Team& team, float x, float depthFraction);
    void InitBarricades();
    void InitBarricade();

    void WinCampaignLevel(WinMenu& menu);
    void FinishCampaign();
    void WinTournamentMatch(WinMenu& menu);
    void WinNight(WinMenu& menu);
    void UpdateLevelFinishedEvents();
    void FreezeAndClearHud();
    void GenerateGems();
    void ShowWinScreen(WinMenu& menu);
    void StoreUnwonPlayTime();
    void CampaignProgressToNextScreen();
    void LeaveTournamentMatch();
    void LeaveNight();

    std::vector<std::unique_ptr<Team>> teams;
    bool hasCountedPlayTime = false;
};

}  // namespace game
