/*
 * Checks how sounds compete for a fixed number of audio sources, and how the two sound switches
 * are stored and turned into the name of a mixer snapshot. Neither test starts a match.
 */
#include "battle/sound/sound_manager.h"
#include "battle/sound/sound_settings_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SoundTest = EngineTest;

TEST_F(SoundTest, ABusySourceGoesOnlyToAMoreImportantSound) {
    // The clip is static because the sound table holds its address; ten seconds keep it playing
    // throughout the test.
    static const AudioClip drone{.name = "Drone_1", .seconds = 10};
    SoundManager::Init();
    RunFrames();
    SoundManager::instance->sounds["Drone"] = {&drone};
    const auto playingAt = [](int priority) {
        return std::ranges::count_if(SoundManager::instance->audioSources, [priority](const AudioSource* source) {
            return source->IsPlaying() && source->priority == priority;
        });
    };

    SoundManager::PlayRandomSound("Misspelt", Vec3(0), {.priority = 5});
    // A full view width from the middle lies outside the picture, which ends at half of it.
    SoundManager::PlayRandomSound("Drone", {Camera::ViewWidth(), 0, 0}, {.onlyIfOnScreen = true, .priority = 5});
    EXPECT_EQ(playingAt(5), 0);

    for (int i = 0; i < SoundManager::NUM_AUDIO_SOURCES; ++i) SoundManager::PlayAtCamera("Drone", {.priority = 200});
    SoundManager::PlayAtCamera("Drone", {.priority = 201});
    // A lower number is more important: with all sources busy at 200, the sound of 201 is dropped,
    // while the one of 1 takes a source from them.
    SoundManager::PlayAtCamera("Drone", {.priority = 1});
    EXPECT_EQ(playingAt(201), 0);
    EXPECT_EQ(playingAt(200), SoundManager::NUM_AUDIO_SOURCES - 1);
    EXPECT_EQ(playingAt(1), 1);
}

TEST_F(SoundTest, ChangingOneSwitchKeepsTheStoredOther) {
    Store::SetInt("isMusicEnabled", 0);
    // Setting effects must read the stored music switch first; otherwise the 0 written above would
    // be lost and the name would say that music is on.
    SoundSettingsData::SetEffectsEnabled(false);
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), "NoMusicNoEffects");
    SoundSettingsData::SetMusicEnabled(true);
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), "MusicWithNoEffects");
    EXPECT_EQ(Store::GetInt("isMusicEnabled"), 1);
    EXPECT_EQ(Store::GetInt("isEffectsEnabled", 1), 0);
}

}  // namespace
}  // namespace game
