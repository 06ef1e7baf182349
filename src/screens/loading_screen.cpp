/*
 * Covers the screen while a scene loads and fades the cover in and out. LoadLevel starts a load
 * whose switch is held back, and ReleaseAfter lets it go once the minimum time is over;
 * OnLateFrame hides the cover when the load is done. ShowLoadingScreen raises the same cover by
 * hand, and it then stays until HideLoadingScreen or the next LoadLevel.
 */
#include "screens/loading_screen.h"

#include "engine/content/preload.h"
#include "engine/content/schema.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

constexpr float FADE_IN_SECONDS = 0.12f;
constexpr float FADE_OUT_SECONDS = 0.18f;
/// The long frames of a load count as this much, so that they do not swallow a fade.
constexpr float LONGEST_FADE_STEP = 0.04f;

}  // namespace

ENGINE_REGISTER(LoadingScreen);

void LoadingScreen::LoadLevel(const std::string& levelName, bool /*shouldShowLoadingImage*/, float minimumLoadingTime) {
    isManualMode = false;
    // One load at a time: a request made before the last one has switched scenes is dropped.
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
    // Its own copy, so it releases this load even if loadingAsyncOperation has been replaced.
    const std::shared_ptr<SceneLoad> load = loadingAsyncOperation;
    while (Time::UnscaledNow() - timeStartedLoading <= minimumLoadingTime) co_await NextFrame();
    load->allowActivation = true;
}

void LoadingScreen::Init() {
    if (!instance) {
        Object& cover = Instantiate("LoadingScreen"_template);
        cover.KeepAcrossScenes();
        instance = cover.GetComponent<LoadingScreen>();
    }
    // With nothing to cover it would only flash for a frame.
    instance->SetShown(isManualMode || IsLoading());
}

void LoadingScreen::ShowLoadingScreen() {
    isManualMode = true;
    Init();
}

void LoadingScreen::HideLoadingScreen() {
    if (!std::exchange(isManualMode, false)) return;
    // A load still running keeps the cover up; OnLateFrame takes it down afterwards.
    if (instance && !IsLoading()) instance->SetShown(false);
}

bool LoadingScreen::IsShowing() {
    return instance && instance->isShown;
}

bool LoadingScreen::IsLoading() {
    return loadingAsyncOperation && !loadingAsyncOperation->isDone;
}

void LoadingScreen::SetShown(bool shown) {
    isShown = shown;
    GetComponent<CanvasGroup>()->blocksPointer = shown;
    // Hiding does not switch the object off here, as Fade needs its frames until alpha reaches 0.
    if (shown) GetObject().SetActive(true);
}

void LoadingScreen::OnLateFrame() {
    if (!isManualMode) {
        if (IsLoading()) {
            Time::SetScale(1);
        } else {
            SetShown(false);
        }
    }
    Fade();
}

void LoadingScreen::Fade() {
    const float seconds = std::min(Time::UnscaledDelta(), LONGEST_FADE_STEP);
    float& alpha = GetComponent<CanvasGroup>()->alpha;
    // With steps of at most 0.04 seconds, fading in takes at least three frames and fading out at
    // least five.
    alpha = Clamp01(alpha + (isShown ? seconds / FADE_IN_SECONDS : -seconds / FADE_OUT_SECONDS));
    // Clamp01 yields exactly 1 at the top, so the comparison can be exact.
    GetComponent<Canvas>()->coversScreen = alpha == 1;
    if (!isShown && alpha == 0) GetObject().SetActive(false);
}

}  // namespace game
