/*
 * Fights a full battle over a loopback audio device and checks the mix by its peak level. The
 * fixture opens the device before a match starts and fills both armies up to the population limit.
 * The tests then step the battle while listening, for each shop item cast and for three settings
 * of the music and effects switches.
 */
#include "battle/powers/spell.h"
#include "battle/sound/sound_settings_data.h"
#include "support/battle_test.h"
#include "support/listener.h"

namespace game {
namespace {

using enum UnitType;

class MixTest : public BattleTest {
protected:
    MixTest() { Audio::OpenLoopback(); }

    /// Two full armies about to meet before the camera: a mixed one, and the player's of sword fighters, who all roar
    /// at once in a rage.
    void StartFullBattle() {
        StartMatch(R"({"friendlyTeam": {"statueHealth": 100000}, "enemyTeam": {"statueHealth": 100000}})");
        for (Team* side : {&Player(), &Computer()}) {
            while (side->population < Game::POPULATION_LIMIT) {
                for (const UnitType kind :
                     {ZUDIREDUVE, ZUDIREDUVE, ZUDIREDUVE, VORIDADA, ARCHER, ARCHER, RAZEREVA, GIANT}) {
                    if (side->population >= Game::POPULATION_LIMIT) break;
                    // The minus sign puts a unit 3 to 8 units back on its own side of the middle,
                    // so the player's units start between -8 and -3.
                    Spawn(*side, side->IsPlayerSide() ? ZUDIREDUVE : kind, -side->direction * Random().Range(3.f, 8.f),
                          Game::DepthY(Random().Value()));
                    RunFrames();
                }
            }
            side->Attack();
        }
        Game::instance->SetCameraPosition(0, 1);
    }

    float PeakOver(float seconds) {
        return Listen(seconds, [this] { RunFrames(); });
    }
};

TEST_F(MixTest, AFullBattleIsLoudButNeverClips) {
    StartFullBattle();
    for (const ShopData::Item item : EnumValues<ShopData::Item>()) {
        Spell::Cast(item, Player());
        const float peak = PeakOver(3);
        // Full scale is 1, so a peak that reaches it would clip, while one under 0.1 means that
        // the battle has gone quiet.
        EXPECT_GT(peak, 0.1f) << EnumName(item);
        EXPECT_LT(peak, 1.f) << EnumName(item);
    }
}

TEST_F(MixTest, EachSwitchSilencesOnlyItsOwnHalf) {
    StartFullBattle();
    const auto peakWith = [this](bool music, bool effects) {
        SoundSettingsData::SetMusicEnabled(music);
        SoundSettingsData::SetEffectsEnabled(effects);
        SoundSettingsData::ApplyToMixer();
        // This first second's peak is thrown away, so that what still sounds from the previous
        // setting is not counted.
        PeakOver(1);
        return PeakOver(2);
    };
    EXPECT_GT(peakWith(false, true), 0.1f);
    EXPECT_GT(peakWith(true, false), 0.05f);
    EXPECT_LT(peakWith(false, false), 0.001f);
}

}  // namespace
}  // namespace game
