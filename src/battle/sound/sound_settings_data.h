#pragma once

#include <string_view>

namespace game {

/// The stored switches for music and effects. They act only through the mixer's snapshots.
class SoundSettingsData {
public:
    static void Load();
    static void Save();
    static bool IsMusicEnabled();
    /// The effects switch.
    static bool IsSoundEnabled();
    static void SetMusicEnabled(bool enabled);
    static void SetEffectsEnabled(bool enabled);
    static std::string_view GetAudioMixerSnapshotName();
    /// Blends the mixer to the snapshot of the switches, over half a second.
    static void ApplyToMixer();

private:
    static inline bool isMusicEnabled = true, isEffectsEnabled = true, isLoaded = false;
};

}  // namespace game
