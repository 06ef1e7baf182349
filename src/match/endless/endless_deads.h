#pragma once

#include "match/levels/level.h"
#include "match/levels/sunset.h"

namespace game {

class EndlessDeadsNightBackground;
class SceneLight;

/// The level of one night of the endless mode. The army that sees the dawn is carried into the next.
class EndlessDeads : public Level {
public:
    /// A step of the night, run once in each frame.
    using State = void (EndlessDeads::*)();
    using Kinds = std::vector<UnitType>;

    /// A row of the wave table.
    struct WaveUnit {
        static void Describe(Schema<WaveUnit>& schema);

        UnitType unitType = UnitType::ZOMBIE;
        /// The points of a wave's rating that one of them costs.
        int value = 1;
        /// Neither takes part in building a wave.
        int levelBeforeCanBeSeen = 0, maxNumber = 0;
    };

    /// The run's kills when this night began.
    static inline int zombiesKilledBefore = 0;

    static void Describe(Schema<EndlessDeads>& schema);
    /// The night's name in the display, in the language of that code.
    static std::string NightName(int night, std::string_view language);
    /// The start scroll's title for the night: "Night 12 Survivors", in the language.
    static std::string SurvivorsTitle(int night, std::string_view language);
    void Check(Problems& problems) const override;

    float nightTime = 180;
    /// Relative to the camera: where the moon sets, and the sun's two places.
    float sunSetPositionY = -1.85f;
    Vec3 sunPositionBeforeRising{0}, sunPositionEnd{0};
    float sunriseCameraPosition = 2;
    float lightIntensityNormal = 1, lightIntensityPeak = 2;
    /// One for each night, in turn.
    std::vector<const AudioClip*> endlessLevelMusic;
    /// The undead grow by this factor every so many nights.
    float scalingFactor = 1.5f;
    int scalingPeriod = 4;
    std::vector<WaveUnit> waveUnits;

    State state = &EndlessDeads::Begin;
    float timeInState = 0, timeElapsed = 0;
    /// 0 is the first night.
    int currentDay = 0;
    /// The undead that this night has scheduled, and those of them that have come.
    int numUnitsToSpawn = 0, numUnitsSpawned = 0;

    GAME_TYPE GetGameType() const override { return GAME_TYPE::ENDLESS_DEADS; }
    void LoadBackground() override;
    void DestroyBackground() override;
    void UpdateWinCondition() override;
    /// The sunrise steers the camera instead.
    void EndOfGameCheeringAndStatueFall() override {}

    /// Saves the night and ends the match as won, unless it has already been decided.
    void Win();

    // Waves (endless_waves.cpp).
    static int GetWaveRating(int day);
    /// One entry for each undead. Its kinds count as met from now on.
    Kinds PickWaveToSpawn(int day) const;
    Kinds StandardWave(int rating, int day) const;
    Kinds BuildWave(int rating, const Kinds& types, bool shouldThrowInAFewDeads) const;
    std::vector<WaveUnit> GetWaveUnitsFromTypes(const Kinds& types) const;
    /// One kind that the run has not met; any one once it has met them all.
    static Kinds PickUnseen(const Kinds& types);
    /// Up to `n` different kinds.
    static Kinds PickN(Kinds types, int n);
    static Kinds PickOne(const Kinds& types) { return PickN(types, 1); }
    static Kinds PickTwo(const Kinds& types) { return PickN(types, 2); }
    static Kinds PickThree(const Kinds& types) { return PickN(types, 3); }
    static Kinds PickFour(const Kinds& types) { return PickN(types, 4); }
    /// Schedules the night's wave in small groups, and leaves some of it out.
    void SpawnWave(float timeToSpawnOver, float delay);
    Routine BuildUnitDelayed(UnitType type, float delay);
    /// Brings one undead: a riser out of the ground, any other from the far end of the field.
    Unit& BuildUnit(UnitType type);
    /// Builds it at the computer's castle, as strong as this night makes it.
    Unit& SpawnUnit(UnitType type) const;
    Unit& RiserSpawn(bool insideFriendlyArmy);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void RebuildSurvivors() const;
    void FillScroll() const;
    void AnswerDevelopmentKeys();

    void ChangeState(State next);
    void Begin();
    void SpawnWaves();
    void Night();
    void WaitForWin();
    void Sunrise();
    void End() {}

    // The sky (endless_sky.cpp).
    void DarkenSky();
    void ShowNight();
    void ShowSunrise();
    void UpdateLightning();
    void LightningBurst();
    void LightningStrike();

    Sunset moon;
    Ref<Object> sun;
    Ref<SpriteRenderer> sky;
    Ref<SceneLight> light;
    Ref<ParticleSystem> rain;
    Ref<EndlessDeadsNightBackground> deadsBackground;
    std::vector<Ref<SpriteRenderer>> starRenderers;
    float nextLightningStrike = 0, timeOfLastLightningStrike = 0;
    /// The ends of the current bolt, relative to the camera.
    Vec3 lightningTop{0}, lightningBottom{0};
};

}  // namespace game
