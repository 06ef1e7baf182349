#pragma once

#include <map>

#include "common/prelude.h"

namespace engine {
struct MixerGroup;
}

namespace game {

/// Also known as `SoundManager::MIXER_GROUP`.
ENGINE_ENUM(SoundGroup, UI, DEFAULT, DUCK1, DUCK2, DUCK3);

/// How a sound is played.
struct SoundOptions {
    /// Limited to 0..1.
    float volume = 1;
    bool onlyIfOnScreen = false;
    /// 0 is the most important, 256 the least. A busy source is taken only from a sound with a larger number.
    int priority = 128;
    SoundGroup group = SoundGroup::DEFAULT;
};

/// Plays every sound effect, through a fixed set of sources. It makes itself on the first request, and is kept.
class SoundManager : public Behaviour {
public:
    using MIXER_GROUP = SoundGroup;
    static constexpr int NUM_AUDIO_SOURCES = 20;

    static inline Ref<SoundManager> instance;
    static inline bool hasInit = false, hasLoaded = false;

    static void Describe(Schema<SoundManager>& schema);

    /// The names of the mixer's groups.
    std::string UIMixerGroup, defaultMixerGroup, duck1MixerGroup, duck2MixerGroup, duck3MixerGroup;
    /// The group that every button and toggle plays.
    std::string clickSound;
    /// The clips of each group of variants.
    std::map<std::string, std::vector<const AudioClip*>, std::less<>> sounds;
    std::vector<Ref<AudioSource>> audioSources;

    static void Init();
    /// Plays one of the group's clips; nothing for a group without any.
    static void PlayRandomSound(std::string_view sound, Vec3 position, float volumeModifier, bool onlyIfOnScreen,
                                int priority, MIXER_GROUP mixerGroup);
    /// The same, naming only what differs from the usual.
    static void PlayRandomSound(std::string_view sound, Vec3 position, const SoundOptions& options = {});
    /// The same at the camera, for a sound that has no place.
    static void PlayAtCamera(std::string_view sound, const SoundOptions& options = {});
    void Load();
    const MixerGroup* GetMixerGroup(MIXER_GROUP group) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    AudioSource* FindSource(int priority) const;
};

}  // namespace game
