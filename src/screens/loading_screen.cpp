#include "screens/loading_screen.h"

#include "engine/content/preload.h"
#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(LoadingScreen);

void LoadingScreen::LoadLevel(const std::string& levelName, bool /*shouldShowLoadingImage*/, float minimumLoadingTime) {
    isManualMode = false;
    if (loadingAsyncOperation && !loadingAsyncOperation->hasSwitched) return;

    previousLevel = Scene::Name();
    loadingAsyncOperation = Scene::Load(levelName);
    loadingAsyncOperation->allowActivation = false;
    Preload::Begin(levelName);
    timeStartedLoading = Time::UnscaledNow();
    Init();
    // On the cover, not on the caller, which may be hidden before the wait is over.
    instance->StartRoutine(ReleaseAfter(minimumLoadingTime));
}

Routine LoadingScreen::ReleaseAfter(float minimumLoadingTime) {
    const std::shared_ptr<SceneLoad> load = loadingAsyncOperation;
    while (Time::UnscaledNow() - timeStartedLoading <= minimumLoadingTime) co_await NextFrame();
    load->allowActivation = true;
}

void LoadingScreen::Init() {
    if (!instance) {
        Object& cover = Instantiate("LoadingScreen");
        cover.KeepAcrossScenes();
        instance = cover.GetComponent<LoadingScreen>();
    }
    // With nothing to cover it would only flash for a frame.
    instance->GetObject().SetActive(isManualMode || IsLoading());
}

void LoadingScreen::ShowLoadingScreen() {
    isManualMode = true;
    Init();
}

void LoadingScreen::HideLoadingScreen() {
    if (!std::exchange(isManualMode, false)) return;
    if (instance && !IsLoading()) instance->GetObject().SetActive(false);
}

bool LoadingScreen::IsShowing() {
    return instance && instance->GetObject().IsActive();
}

bool LoadingScreen::IsLoading() {
    return loadingAsyncOperation && !loadingAsyncOperation->isDone;
}

void LoadingScreen::OnLateFrame() {
    if (isManualMode) return;
    if (IsLoading()) {
        Time::SetScale(1);
    } else {
        GetObject().SetActive(false);
    }
}

}  // namespace game
