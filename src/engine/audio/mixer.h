#pragma once

#include <string_view>

namespace engine {

/// A volume that sources share. The groups, their ducking and the snapshots are in content/mixer.json.
struct MixerGroup;

class Mixer {
public:
    /// "Music", "UI", "Default", "Duck1", "Duck2" or "Duck3"; none for any other name.
    static const MixerGroup* FindGroup(std::string_view name);
    /// Blends the groups' volumes to those of a snapshot, on the unscaled clock.
    static void TransitionTo(std::string_view snapshot, float seconds);
};

}  // namespace engine
