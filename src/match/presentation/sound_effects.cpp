/*
 * Plays a randomly picked clip through a temporary object, which a private behaviour destroys once
 * the sound has ended.
 */
#include "match/presentation/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "match/game.h"

namespace game {

namespace {

/// Plays one clip where it stands, and then goes.
class OneShot : public Behaviour {
protected:
    void OnFrame() override {
        if (!GetComponent<AudioSource>()->IsPlaying()) GetObject().Destroy();
    }
};

}  // namespace

void SoundEffects::PlayRandomSound(const std::vector<SoundEffect>& sounds, Vec3 position, float /*volumeModifier*/,
                                   bool onlyIfOnScreen) {
    if (sounds.empty()) return;
    // Only the horizontal distance counts: with a screen 20 wide, a sound more than 10 from the
    // camera is dropped.
    if (onlyIfOnScreen && std::abs(position.x - Game::CameraX()) > Game::ScreenWidth() / 2) return;
    const SoundEffect& sound = CosmeticRandom().Pick(sounds);
    Object& speaker = Object::Create("One shot audio");
    speaker.SetPosition(position);
    auto& source = speaker.AddComponent<AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.spatial = true;
    source.Play();
    // Added after Play, since OneShot destroys the object as soon as it finds the source silent.
    speaker.AddComponent<OneShot>();
}

}  // namespace game
