/*
 * Ends the campaign's intro by turning off its animation and loading the battle, and picks the
 * camera for the intro's canvas on each frame. SkipIntroAtEnd forwards to Intro::Skip, so the
 * animation's end and a skip run the same steps.
 */
#include "screens/campaign/intro.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "screens/loading_screen.h"

namespace game {

ENGINE_REGISTER(Intro);
ENGINE_REGISTER(SkipIntroAtEnd);
ENGINE_REGISTER(IntroCameraSwitcher);

void Intro::Describe(Schema<Intro>& schema) {
    schema.Field("skip", &Intro::skip)
        .Field("introAnimation", &Intro::introAnimation)
        .Field("mainCamera", &Intro::mainCamera)
        .Operation("Skip", &Intro::Skip);
}

void Intro::OnStart() {
    skip->SetActive(true);
}

void Intro::Skip() {
    skip->SetActive(false);
    // The animation goes off, and its camera with it, before the main camera comes on, so the two
    // are not on together.
    introAnimation->SetActive(false);
    mainCamera->SetActive(true);
    LoadingScreen::LoadLevel("Game"_scene);
}

void SkipIntroAtEnd::Describe(Schema<SkipIntroAtEnd>& schema) {
    schema.Field("intro", &SkipIntroAtEnd::intro).Operation("Skip", &SkipIntroAtEnd::Skip);
}

void IntroCameraSwitcher::Describe(Schema<IntroCameraSwitcher>& schema) {
    schema.Field("mainCamera", &IntroCameraSwitcher::mainCamera)
        .Field("animator", &IntroCameraSwitcher::animator)
        .Field("exceptionScenes", &IntroCameraSwitcher::exceptionScenes);
}

void IntroCameraSwitcher::Check(Problems& problems) const {
    if (!animator) return;
    // A misspelt state would never match in OnFrame, and its scene would quietly use
    // Camera::Main().
    for (const std::string& state : exceptionScenes) {
        problems.Require(animator->HasState(state),
                         fmt::format("exceptionScenes: its animator has no state \"{}\"", state));
    }
}

void IntroCameraSwitcher::OnFrame() {
    const bool isException = std::ranges::count(exceptionScenes, animator->CurrentState()) > 0;
    // Chosen anew on each frame, because the animator's state changes while the intro runs.
    GetComponent<Canvas>()->worldCamera = isException ? mainCamera.Get() : Camera::Main();
}

}  // namespace game
