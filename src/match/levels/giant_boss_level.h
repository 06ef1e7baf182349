#pragma once

#include "match/levels/level.h"

namespace game {

/// The names that the finale asks of the two figures' skeletons, each filed where it is played, as
/// "Giant-Stunned"_bossAnimation: the boss's animations, and the spear fighter's animations and skin. The level's check
/// looks each one up in the skeleton of the kind of unit that wears it.
extern const NeededName::Kind BOSS_ANIMATION, HERO_ANIMATION, HERO_SKIN;

ENGINE_NAME_LITERAL(bossAnimation, BOSS_ANIMATION)
ENGINE_NAME_LITERAL(heroAnimation, HERO_ANIMATION)
ENGINE_NAME_LITERAL(heroSkin, HERO_SKIN)

/// The last level. The enemy's statue breaks open, the boss comes out, and felling it starts the finale.
class GiantBossLevel : public Level {
public:
    /// One of the finale's steps. The current one runs once in each frame.
    using State = void (GiantBossLevel::*)();

    static constexpr float BREAKING_HEALTH_SHARE = 0.05f;

    static void Describe(Schema<GiantBossLevel>& schema);
    void Check(Problems& problems) const override;

    const AudioClip* giantBossMusic = nullptr;
    /// The statue has broken apart.
    bool hasSpawnedSuperGiant = false;
    /// The boss has been built.
    bool isGiantAlive = false;
    bool hasStartedWinSequence = false;
    Ref<Unit> giant;

    void UpdateSpawnGroups() override;
    /// Runs the whole script.
    void UpdateWinCondition() override;
    /// The player's units make room for the finale.
    bool ShouldRunHome(const Unit& unit) const override;
    bool ShouldUnitCheer(const Unit& unit) const override;
    bool ShouldUnitStandStill(const Unit& unit) const override;

protected:
    void OnFrame() override;

private:
    /// The finale's sounds, in order. Each follows only the one before it.
    enum class Cue { NONE, CHARGE, LAUGH, STRUGGLE, STRAIN, THRUST, DEATH };

    // The break-out (giant_boss_level.cpp).
    static void FollowWithCamera(float x);
    static void DestroyEnemyArmy();
    void CheatToNextPhase();
    void BreakOut();
    static void ExplosionParticleEffect();
    void SwitchGiantWithSkeletonUnit();
    static void HitUnits();
    static void HitTarget(Unit& target);
    void BackgroundParticleChange();
    void SpawnGiant();
    void PlaceGiantBehindWall(float distance);

    // The finale (giant_boss_finale.cpp).
    /// The names that the finale asks of the boss's and the spear fighter's skeletons.
    static void CheckFinale(Problems& problems);
    void EndSequenceBegin();
    void MoveCameraToFocusOnGiant();
    void SpawnVoridada();
    void RunVoridadaTowardsGiant();
    void StopAndStartTheGrab();
    void WaitForAnimationToPlayOut();
    void FadeOut();
    void Finish() {}

    void Enter(State next);
    float TimeInStep() const { return Time::Now() - timeOfStateChange; }
    void StaggerClearOfCastle() const;
    void TurnArmyToWatch() const;
    void RunWhileTapped();
    void ZoomOnVoridada() const;
    void PlayCue(Cue cue);

    State state = &GiantBossLevel::EndSequenceBegin;
    Ref<Unit> voridada;
    Ref<SkeletonAnimation> voridadaFigure;
    float timeOfStateChange = 0;
    bool isCameraLookingAtVoridada = false;
    Cue endSequenceAudio = Cue::NONE;
    float lastScreenTapTime = NEVER;
    bool screenTapped = false;
    int totalTaps = 0;
};

}  // namespace game
