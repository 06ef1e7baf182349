// The boss level's ending: a spear fighter runs in, the boss grabs him, and the player's taps drive the blow home.

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/health_bar.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/scroll_view.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/hud_inventory.h"
#include "match/levels/giant_boss_level.h"
#include "match/levels/lesson.h"
#include "match/user_interface.h"
#include "roster/units/voridada.h"
#include "screens/presentation/fade_out_in.h"

namespace game {

// Only the level's check can look these up, in the skeletons of the kinds of unit that wear them.
const NeededName::Kind BOSS_ANIMATION{"animation of the boss", nullptr};
const NeededName::Kind HERO_ANIMATION{"animation of the spear fighter", nullptr};
const NeededName::Kind HERO_SKIN{"skin of the spear fighter", nullptr};

namespace {

constexpr float STUNNED_SECONDS = 2;
// The runner stops GRAB_DISTANCE short of the boss. ARRIVED must stay larger than one frame's
// step, or he could run past the goal: at 2.5 per second, a frame of 1/60 second moves him about
// 0.04.
constexpr float RUN_SPEED = 2.5f, GRAB_DISTANCE = 2.9f, ARRIVED = 0.2f, CHARGE_CUE_DELAY = 1.5f;
/// The boss needs this much of the field behind it to fall on, and the scene this much in front.
constexpr float ROOM_TO_FALL = 7.5f, ROOM_TO_FIGHT = 6;
/// Seconds from the grab, which the two figures' animations keep.
constexpr float TAPPING_BEGINS = 2.5f, TAPPING_ENDS = 4.5f, DEATH_CRY = 5, ZOOM_BEGINS = 8, GRAB_ENDS = 11;
// Both count from the entry into FadeOut, not from the grab, because Enter restarts the clock.
constexpr float FADE_BEGINS = 3, FADE_ENDS = 5;

// Takes the first prefab that matches the kind and has a skeleton, and returns null when there is
// none.
const SkeletonData* SkeletonOfKind(UnitType kind) {
    for (const Object* prefab : Templates::InFolder("Units")) {
        const auto* unit = prefab->GetComponent<Unit>();
        const auto* figure = prefab->GetComponentInChildren<SkeletonAnimation>();
        if (unit && figure && figure->HasSkeleton() && unit->prefabType == kind) return &figure->Data();
    }
    return nullptr;
}

// The figure's time scale is reset first, so that a slowed or frozen figure still plays at full
// speed.
void Play(SkeletonAnimation& figure, std::string_view animation, bool loop) {
    figure.timeScale = 1;
    figure.State().SetAnimation(Unit::BODY_TRACK, animation, loop);
}

// Disabling the unit alone could leave its body drifting at the last velocity. From here on the
// finale moves the figure by setting its position. The unit must have a Body.
void HoldStill(Unit& unit) {
    unit.SetEnabled(false);
    Body& body = *unit.GetComponent<Body>();
    body.SetVelocity(Vec2(0));
    body.SetKinematic(true);
}

void TakeAwayTheControls() {
    Level::DisableAllInteractions();
    Hud::instance->inventoryHud->GetComponent<HudInventory>()->HideInventory();
    UserInterface::instance->isUnitSelectionEnabled = UserInterface::instance->isCameraMovementEnabled = false;
    // A tap that slips must not drag the camera off the scene.
    Game::instance->backgroundScrollRect->SetEnabled(false);
}

}  // namespace

// Restarts the clock behind TimeInStep, so each step counts from 0. The new step first runs at the
// next UpdateWinCondition, not inside this call.
void GiantBossLevel::Enter(State next) {
    state = next;
    timeOfStateChange = Time::Now();
}

bool GiantBossLevel::ShouldRunHome(const Unit& unit) const {
    constexpr float CLEAR_OF_WALL = 1.5f;
    // The boss may not have been built before the win sequence, so this test must come before
    // giant is read.
    if (!hasStartedWinSequence || !unit.IsOnPlayerSide()) return false;
    // By column, so that they do not all stop on one line.
    const float room = ROOM_TO_FIGHT + static_cast<float>(unit.ai->colInFormation % 3);
    // With the boss at 20 and the right edge at 25, the stage is min(20, 17.5) = 17.5. A unit in
    // column 4 needs 6 + 4 % 3 = 7 of room, so it runs home while it is beyond 10.5, or beyond the
    // wall's limit if that lies farther right.
    const float stage = std::min(giant->X(), Game::instance->RightEdge() - ROOM_TO_FALL);
    return unit.X() > std::max(stage - room, unit.team->WallX() + CLEAR_OF_WALL);
}

void GiantBossLevel::TurnArmyToWatch() const {
    for (const Unit* unit : lesson::Player().units) {
        // Units still running home keep their own facing. This is repeated each frame of the
        // finale, so they are turned once they have arrived.
        if (unit->IsStructure() || ShouldRunHome(*unit)) continue;
        unit->skeletonAnimation->GetSkeleton().flipX = false;
        unit->healthBar->SetShown(false);
    }
}

// Backs the boss away from the castle until it has room to fall. With the right edge at 30 the
// limit is 22.5, so a boss at 24 covers 1.5 at 0.9 per second, in about 1.7 seconds.
void GiantBossLevel::StaggerClearOfCastle() const {
    constexpr float STAGGER_SPEED = 0.9f;
    const bool isTooClose = giant->X() > Game::instance->RightEdge() - ROOM_TO_FALL;
    giant->PlayAnimation(isTooClose ? "Giant-Stagger"_bossAnimation : "Giant-Stunned"_bossAnimation, true);
    giant->skeletonAnimation->GetSkeleton().flipX = true;
    if (isTooClose) giant->GetObject().SetX(giant->X() - STAGGER_SPEED * Time::Delta());
}

void GiantBossLevel::CheckFinale(Problems& problems) {
    const auto require = [&problems](const SkeletonData* skeleton, std::string_view noun, std::string_view name,
                                     bool has) {
        // Callers pass false when there is no skeleton, so this null test keeps each name from
        // being reported and File() from being called on null.
        if (!skeleton || has) return;
        problems.Add(Problem{
            .kind = ProblemKind::MISSING_NAME,
            .noun = std::string(noun),
            .name = std::string(name),
            .detail = fmt::format("there is no {} \"{}\" in {}, which the game asks for", noun, name, skeleton->File()),
            .isLocal = true,
            .isAskedFor = true});
    };
    const SkeletonData* boss = SkeletonOfKind(UnitType::GIANT_BOSS);
    for (const std::string& animation : NeededName::Filed(BOSS_ANIMATION)) {
        require(boss, "animation", animation, boss && boss->FindAnimation(animation));
    }
    const SkeletonData* hero = SkeletonOfKind(UnitType::VORIDADA);
    for (const std::string& animation : NeededName::Filed(HERO_ANIMATION)) {
        require(hero, "animation", animation, hero && hero->FindAnimation(animation));
    }
    for (const std::string& skin : NeededName::Filed(HERO_SKIN)) {
        require(hero, "skin", skin, hero && hero->HasSkin(skin));
    }
}

// This is the initial value of `state`, reached when the boss is first found dead. The flag keeps
// UpdateWinCondition in the finale and lets ShouldRunHome send the army back.
void GiantBossLevel::EndSequenceBegin() {
    hasStartedWinSequence = true;
    DestroyEnemyArmy();
    HoldStill(*giant);
    Play(*giant->skeletonAnimation, "Giant-Stunned"_bossAnimation, true);
    Enter(&GiantBossLevel::MoveCameraToFocusOnGiant);
}

void GiantBossLevel::MoveCameraToFocusOnGiant() {
    // The grab reaches the spear fighter only at the boss's own size, whichever row it fell in.
    constexpr float EASING = 0.05f;
    Object& figure = giant->skeletonAnimation->GetObject();
    // Each frame closes 5% of the gap that is left: from 1.2 towards 1 it goes to 1.19, then
    // 1.1805. At 60 frames a second, two seconds leave about 0.2% of it.
    figure.SetLocalScale(Lerp(figure.LocalScale(), giant->originalScale, EASING));
    StaggerClearOfCastle();
    if (TimeInStep() > STUNNED_SECONDS) Enter(&GiantBossLevel::SpawnVoridada);
}

void GiantBossLevel::SpawnVoridada() {
    voridada = &Unit::CreateUnit(NeededKind<UnitType::VORIDADA>());
    HoldStill(*voridada);
    // He starts on the boss's own row because the run that follows changes only X.
    voridada->GetObject().SetPosition({giant->X() - Game::ScreenWidth(), giant->Y(), 0});
    voridada->team = &lesson::Player();
    // A pooled copy may last have worn the enemy's skin.
    voridada->currentSkin = nullptr;
    dynamic_cast<Voridada&>(*voridada).madnessEffect->SetActive(false);

    voridadaFigure = voridada->GetComponentInChildren<SkeletonAnimation>();
    Skeleton& skeleton = voridadaFigure->GetSkeleton();
    skeleton.flipX = false;
    skeleton.SetSkin("Voridada"_heroSkin);
    skeleton.SetToSetupPose();
    voridada->SetSlotsFromCampaignData(*voridadaFigure);
    voridadaFigure->GetObject().SetLocalScale(giant->originalScale);
    voridadaFigure->sortingLayer = SortingLayer::STAGE;
    // In front of the boss's hand, and of the army that watches.
    voridadaFigure->sortingOrder = 1;
    Game::SetRenderLayer(voridadaFigure->GetObject(), &voridada->GetObject());
    Play(*voridadaFigure, "Voridada-Run"_heroAnimation, true);

    TakeAwayTheControls();
    // The run must outlast this delay, in which he covers 1.5 * 2.5 = 3.75. If he arrived sooner,
    // PlayCue would refuse LAUGH, and with it each later cue.
    CallAfter("StartAudioEndSequence", CHARGE_CUE_DELAY, [this] { PlayCue(Cue::CHARGE); });
    Enter(&GiantBossLevel::RunVoridadaTowardsGiant);
}

void GiantBossLevel::RunVoridadaTowardsGiant() {
    StaggerClearOfCastle();
    // The goal is worked out anew each frame because the boss may still be staggering left. Sign
    // lets the runner turn back if the goal passes him.
    const float goal = giant->X() - GRAB_DISTANCE;
    Object& runner = voridada->GetObject();
    runner.SetX(voridada->X() + Time::Delta() * RUN_SPEED * Sign(goal - voridada->X()));
    if (std::abs(voridada->X() - goal) >= ARRIVED) return;
    // Closes the last gap of less than 0.2, so that the grab starts at exactly GRAB_DISTANCE.
    runner.SetX(goal);
    Enter(&GiantBossLevel::StopAndStartTheGrab);
}

// Both animations start in the same frame and play once, so the one clock of the next step fits
// them both.
void GiantBossLevel::StopAndStartTheGrab() {
    Play(*voridadaFigure, "Voridada-Lifted"_heroAnimation, false);
    Play(*giant->skeletonAnimation, "Giant-Grabbng-Voridada"_bossAnimation, false);
    PlayCue(Cue::LAUGH);
    // Stops UpdateWinCondition from drawing the camera back to the boss, which would undo the
    // zoom.
    isCameraLookingAtVoridada = true;
    Enter(&GiantBossLevel::WaitForAnimationToPlayOut);
}

void GiantBossLevel::WaitForAnimationToPlayOut() {
    // The branches run from the latest time to the earliest, so each needs only a lower bound: 4.6
    // seconds fails the tests for 11 and 8 and lands in the one for 4.5. Cues may be asked for in
    // each frame, as PlayCue takes each only once.
    const float seconds = TimeInStep();
    if (seconds > DEATH_CRY) PlayCue(Cue::DEATH);
    if (seconds > GRAB_ENDS) {
        Instantiate("FadeOutIn"_template);
        Enter(&GiantBossLevel::FadeOut);
    } else if (seconds > ZOOM_BEGINS) {
        ZoomOnVoridada();
    } else if (seconds > TAPPING_ENDS) {
        // The last tapping frame may have left the scale near 0, which would hold up the rest of
        // the scene.
        Time::SetScale(1);
        Hud::instance->tapPrompt->SetActive(false);
        PlayCue(Cue::THRUST);
    } else if (seconds > TAPPING_BEGINS) {
        RunWhileTapped();
    }
}

void GiantBossLevel::RunWhileTapped() {
    constexpr float SECONDS_PER_TAP = 0.4f, EASING = 0.4f;
    constexpr int TAPS_TO_STRUGGLE = 2, TAPS_TO_STRAIN = 4;
    const float sinceTap = Time::Now() - lastScreenTapTime;
    // Time runs for 0.4 seconds after a tap and then slows towards a stop, through 1, 0.6 and 0.36
    // in successive frames, so the scene moves on only while the player keeps tapping.
    Time::SetScale(Lerp(Time::Scale(), sinceTap < SECONDS_PER_TAP ? 1.f : 0.f, EASING));
    Hud::instance->tapPrompt->SetActive(true);

    const bool isPressed = !Input::Touches().empty() || Input::MouseHeld();
    if (!isPressed) screenTapped = false;
    if (!isPressed || sinceTap < SECONDS_PER_TAP) return;
    lastScreenTapTime = Time::Now();
    // A finger held down renews lastScreenTapTime above and so keeps time running, but it counts
    // as one tap. Only letting go clears screenTapped for the next.
    if (std::exchange(screenTapped, true)) return;
    ++totalTaps;
    if (totalTaps >= TAPS_TO_STRUGGLE) PlayCue(Cue::STRUGGLE);
    if (totalTaps >= TAPS_TO_STRAIN) PlayCue(Cue::STRAIN);
}

void GiantBossLevel::ZoomOnVoridada() const {
    constexpr float CLOSE_UP = 1, EASING = 0.005f;
    Camera& camera = *Camera::Main();
    // The size is eased first because the limit on y uses it: the view's lower edge, y minus the
    // size, stays at or above -HALF_HEIGHT.
    camera.orthographicSize = Lerp(camera.orthographicSize, CLOSE_UP, EASING);
    Vec3 position = Lerp(camera.Position(), Vec3(Vec2(voridada->Position()), camera.Position().z), EASING);
    // The ground is painted no lower than the usual view reaches.
    position.y = std::max(position.y, camera.orthographicSize - Camera::HALF_HEIGHT);
    camera.GetObject().SetPosition(position);
}

void GiantBossLevel::FadeOut() {
    if (FadeOutIn* fade = FadeOutIn::Find(); fade && TimeInStep() > FADE_BEGINS) fade->FadeIn();
    if (TimeInStep() <= FADE_ENDS) return;
    // Finish does nothing, so making it the current step keeps DelayedWin from being called again
    // in later frames.
    Enter(&GiantBossLevel::Finish);
    Game::instance->DelayedWin();
}

void GiantBossLevel::PlayCue(Cue cue) {
    struct Sound {
        const char* group;
        bool isFromBoss;
        float volume;
    };
    static constexpr Sound SOUNDS[] = {{"EndSequence1"_sound, false, 1}, {"GiantBossLaugh"_sound, true, 4},
                                       {"EndSequence2"_sound, false, 1}, {"EndSequence3"_sound, false, 1},
                                       {"EndSequence4"_sound, false, 1}, {"GiantBossDeath"_sound, true, 3}};
    const int played = static_cast<int>(endSequenceAudio);
    // Only the direct successor of the last cue passes. After LAUGH (2), STRUGGLE (3) plays, while
    // a repeated LAUGH or an early DEATH (6) is ignored.
    if (static_cast<int>(cue) != played + 1) return;
    endSequenceAudio = cue;
    // SOUNDS has no entry for NONE, so the old cue's number is the new cue's index: for LAUGH,
    // played is 1 and SOUNDS[1] is the laugh. A new cue needs its entry at the same place in both
    // lists.
    const Sound& sound = SOUNDS[played];
    // CHARGE alone may sound off screen, since the runner starts a whole screen's width from the
    // boss.
    SoundManager::PlayRandomSound(sound.group, (sound.isFromBoss ? giant : voridada)->Position(),
                                  {.volume = sound.volume, .onlyIfOnScreen = cue != Cue::CHARGE, .priority = 1});
}

}  // namespace game
