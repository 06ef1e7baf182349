/*
 * Plays named groups of clips through a pool of sources on one object that outlives scene changes.
 * A request made before there is a manager calls Init, which makes the object from its template;
 * OnStart then claims the instance, creates the sources and loads the clips. Requests that come
 * before that start are dropped, not queued. The short overloads all end in the long
 * PlayRandomSound, which finds the group, takes a source, sets it up and plays it.
 */
#include "battle/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

constexpr const char* TEMPLATE = "SoundManager"_template;

Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Position() : Vec3(0);
}

}  // namespace

ENGINE_REGISTER(SoundManager);

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Named("UIMixerGroup", &SoundManager::UIMixerGroup, engine::MIXER_GROUP)
        .Named("defaultMixerGroup", &SoundManager::defaultMixerGroup, engine::MIXER_GROUP)
        .Named("duck1MixerGroup", &SoundManager::duck1MixerGroup, engine::MIXER_GROUP)
        .Named("duck2MixerGroup", &SoundManager::duck2MixerGroup, engine::MIXER_GROUP)
        .Named("duck3MixerGroup", &SoundManager::duck3MixerGroup, engine::MIXER_GROUP)
        .Sound("clickSound", &SoundManager::clickSound);
}

void SoundManager::Init() {
    if (hasInit || instance || Scene::FindByName(TEMPLATE)) return;
    Object& service = Instantiate(TEMPLATE);
    // Gives the copy the very name that the search above looks for, so a second Init finds it even
    // before it has started.
    service.name = TEMPLATE;
    // Already now, because the scene may change before it starts.
    service.KeepAcrossScenes();
    hasInit = true;
}

void SoundManager::OnStart() {
    // A second manager leaves before it makes sources, and its empty list is how OnDestroy tells
    // it from the real one.
    if (instance) return GetObject().DestroyNow();
    hasInit = true;
    instance = this;
    for (int i = 0; i < NUM_AUDIO_SOURCES; ++i) {
        // The sources are children of this object, so they are kept across scenes along with it.
        audioSources.emplace_back(&Object::Create("AudioSource", &GetObject()).AddComponent<AudioSource>());
    }
    GetObject().KeepAcrossScenes();
    Load();
    Widgets::Clicked().Add(this, [this](Control&) { PlayAtCamera(clickSound, {.group = SoundGroup::UI}); });
}

void SoundManager::OnDestroy() {
    // A duplicate's end must not reset the flags of the working manager. Once they are reset, the
    // next request runs Init again.
    if (!audioSources.empty()) hasInit = hasLoaded = false;
}

void SoundManager::Load() {
    // Emptied first, or loading again would list each clip twice.
    sounds.clear();
    for (const AudioClip* clip : AudioClip::InFolder("sounds")) sounds[clip->Group()].push_back(clip);
    hasLoaded = true;
}

void SoundManager::PlayRandomSound(std::string_view sound, Vec3 position, float volumeModifier, bool onlyIfOnScreen,
                                   int priority, MIXER_GROUP mixerGroup) {
    if (!hasInit) Init();
    if (!hasLoaded || !instance) return;
    const auto group = instance->sounds.find(sound);
    if (group == instance->sounds.end()) return;
    const Vec3 camera = CameraPosition();
    // Only x is compared: in a view 16 wide, a sound 8 away plays and one 9 away is skipped.
    if (onlyIfOnScreen && std::abs(position.x - camera.x) > Camera::ViewWidth() / 2) return;

    AudioSource* source = instance->FindSource(priority);
    if (!source) return;
    // Takes the camera's z, so that only the distance across the view is left between them.
    source->GetObject().SetPosition({position.x, position.y, camera.z});
    source->group = instance->GetMixerGroup(mixerGroup);
    source->spatial = mixerGroup != SoundGroup::UI;
    source->priority = priority;
    source->volume = Clamp01(volumeModifier);
    source->clip = CosmeticRandom().Pick(group->second);
    source->Play();
}

void SoundManager::PlayRandomSound(std::string_view sound, Vec3 position, const SoundOptions& options) {
    PlayRandomSound(sound, position, options.volume, options.onlyIfOnScreen, options.priority, options.group);
}

void SoundManager::PlayAtCamera(std::string_view sound, const SoundOptions& options) {
    PlayRandomSound(sound, CameraPosition(), options);
}

// Prefers an idle source, then takes the first busy one with a larger number, which need not be
// the least important. For priority 10, with busy sources at 10, 64 and 128 in that order, the one
// at 64 is cut off. Equal numbers do not displace each other; with nothing to take, the result is
// null and the new sound is dropped.
AudioSource* SoundManager::FindSource(int priority) const {
    for (AudioSource* source : audioSources) {
        if (!source->IsPlaying()) return source;
    }
    for (AudioSource* source : audioSources) {
        if (source->priority > priority) return source;
    }
    return nullptr;
}

const MixerGroup* SoundManager::GetMixerGroup(MIXER_GROUP group) const {
    switch (group) {
        case SoundGroup::UI: return Mixer::FindGroup(UIMixerGroup);
        case SoundGroup::DEFAULT: return Mixer::FindGroup(defaultMixerGroup);
        case SoundGroup::DUCK1: return Mixer::FindGroup(duck1MixerGroup);
        case SoundGroup::DUCK2: return Mixer::FindGroup(duck2MixerGroup);
        case SoundGroup::DUCK3: return Mixer::FindGroup(duck3MixerGroup);
    }
    return nullptr;
}

}  // namespace game
