/*
 * Plays a random sound of its group at the origin on every enabling, so hiding and showing the
 * object plays another.
 */
#include "screens/presentation/play_random_sound.h"

#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(PlayRandomSound);

void PlayRandomSound::Describe(Schema<PlayRandomSound>& schema) {
    schema.Sound("sound", &PlayRandomSound::sound);
}

void PlayRandomSound::OnEnable() {
    SoundManager::PlayRandomSound(sound, Vec3(0));
}

}  // namespace game
