#pragma once

#include "common/prelude.h"

namespace game {

/// Plays single clips that belong to no sound group.
struct SoundEffects {
    struct SoundEffect {
        const AudioClip* clip = nullptr;
        float volume = 1;
    };

    /// Plays one of the clips at a position, with that clip's own volume; `volumeModifier` has no effect.
    static void PlayRandomSound(const std::vector<SoundEffect>& sounds, Vec3 position, float volumeModifier,
                                bool onlyIfOnScreen);
};

}  // namespace game
