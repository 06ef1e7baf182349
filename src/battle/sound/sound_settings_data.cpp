/*
 * Keeps two switches in static memory, backed by the store. Each access goes through Load, which
 * reads the store the first time and then does nothing; both switches default to on. A change is
 * stored at once, but the mixer follows only when ApplyToMixer is called.
 */
#include "battle/sound/sound_settings_data.h"

#include "engine/audio/mixer.h"
#include "engine/store/store.h"

namespace game {
namespace {

using engine::Store;
using engine::operator""_snapshot;

constexpr const char *MUSIC_KEY = "isMusicEnabled", *EFFECTS_KEY = "isEffectsEnabled";
constexpr float TRANSITION_SECONDS = 0.5f;

}  // namespace

void SoundSettingsData::Load() {
    if (isLoaded) return;
    isMusicEnabled = Store::GetFlag(MUSIC_KEY, true);
    isEffectsEnabled = Store::GetFlag(EFFECTS_KEY, true);
    isLoaded = true;
}

void SoundSettingsData::Save() {
    // Without this, a Save before the first read would write the defaults over the stored choices.
    Load();
    Store::SetFlag(EFFECTS_KEY, isEffectsEnabled);
    Store::SetFlag(MUSIC_KEY, isMusicEnabled);
    Store::Flush();
}

bool SoundSettingsData::IsMusicEnabled() {
    Load();
    return isMusicEnabled;
}

bool SoundSettingsData::IsSoundEnabled() {
    Load();
    return isEffectsEnabled;
}

void SoundSettingsData::SetMusicEnabled(bool enabled) {
    // Has to come before the assignment, or the Load inside Save could put the stored value back
    // over the new one.
    Load();
    isMusicEnabled = enabled;
    Save();
}

void SoundSettingsData::SetEffectsEnabled(bool enabled) {
    Load();
    isEffectsEnabled = enabled;
    Save();
}

std::string_view SoundSettingsData::GetAudioMixerSnapshotName() {
    if (IsMusicEnabled()) return IsSoundEnabled() ? "MusicWithEffects"_snapshot : "MusicWithNoEffects"_snapshot;
    return IsSoundEnabled() ? "EffectsWithNoMusic"_snapshot : "NoMusicNoEffects"_snapshot;
}

void SoundSettingsData::ApplyToMixer() {
    engine::Mixer::TransitionTo(GetAudioMixerSnapshotName(), TRANSITION_SECONDS);
}

}  // namespace game
