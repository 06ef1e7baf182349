/*
 * Lets one music object at a time outlive scene changes: a newcomer in `OnCreate` either yields to
 * the kept one, if both hold the same clip, or replaces it, and after each scene load the survivor
 * checks the scene's name against a list of menus.
 */
#include "screens/menu_music.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace game {
namespace {

constexpr std::string_view MENU_SCENES[] = {"Armory"_scene,    "Shop"_scene,         "MainMenu"_scene,
                                            "Credits"_scene,   "Achievements"_scene, "CampaignMenu"_scene,
                                            "GameGuide"_scene, "PlayMenu"_scene};

}  // namespace

ENGINE_REGISTER(MenuMusic);

void MenuMusic::DestroyKept() {
    if (instance) instance->GetObject().DestroyNow();
}

const AudioClip* MenuMusic::Clip() const {
    const AudioSource* source = GetComponent<AudioSource>();
    return source ? source->clip : nullptr;
}

void MenuMusic::OnCreate() {
    if (instance && instance->Clip() == Clip()) return GetObject().DestroyNow();
    // Otherwise the two pieces would play over one another.
    DestroyKept();
    // Set only after `DestroyKept`, which would otherwise remove this very object.
    instance = this;
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
    Scene::Loaded().Add(this, [this] { OnSceneLoaded(); });
}

void MenuMusic::OnSceneLoaded() {
    if (std::ranges::count(MENU_SCENES, Scene::Name()) == 0) GetObject().DestroyNow();
}

}  // namespace game
