#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/needed_name.h"

namespace engine {

/// A volume that sources share. The groups, their ducking and the snapshots are in content/mixer.json.
struct MixerGroup {
    std::string name;
    /// Its volume when nothing lowers it.
    float volume = 1;
    /// While one of these groups sounds, this one sinks to `duckTo` of its volume.
    std::vector<std::string> duckedBy;
    float duckTo = 1;

    /// The snapshot's share of the volume: now, and at the two ends of the blend under way.
    float level = 1, levelFrom = 1, levelTo = 1;
    float duck = 1;

    float Gain() const { return volume * level * duck; }
};

class Mixer {
public:
    /// A group of mixer.json, such as "Music"; none for any other name.
    static const MixerGroup* FindGroup(std::string_view name);
    /// Blends the groups' volumes to those of a snapshot, on the unscaled clock.
    static void TransitionTo(std::string_view snapshot, float seconds);

    /// Moves the blend and the ducking on by one frame, given the groups that are sounding.
    static void Advance(const std::vector<const MixerGroup*>& sounding);
};

/// The names of mixer.json: a group, such as "Music", and a snapshot of the groups' levels, such as
/// "EffectsWithNoMusic".
extern const NeededName::Kind MIXER_GROUP, MIXER_SNAPSHOT;

ENGINE_NAME_LITERAL(mixerGroup, MIXER_GROUP)
ENGINE_NAME_LITERAL(snapshot, MIXER_SNAPSHOT)

}  // namespace engine
