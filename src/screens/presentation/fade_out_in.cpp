/*
 * Drives the alpha of an overlay that outlives scene changes. FadeIn darkens it by one step per
 * call, and after StartFadeOut each frame clears it a little until it destroys itself.
 */
#include "screens/presentation/fade_out_in.h"

#include "engine/content/schema.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {
constexpr float CLEARING_PER_FRAME = 0.02f;
constexpr float CLOSING_PER_STEP = 0.03f;
// Lerp nears 0 without landing on it, so a cutoff ends the fade, after about 228 frames from full
// alpha.
constexpr float INVISIBLE = 0.01f;
}  // namespace

ENGINE_REGISTER(FadeOutIn);

FadeOutIn* FadeOutIn::Find() {
    const Object* overlay = Scene::FindByTag("Fade");
    return overlay ? overlay->GetComponent<FadeOutIn>() : nullptr;
}

void FadeOutIn::OnStart() {
    GetObject().KeepAcrossScenes();
}

void FadeOutIn::OnFrame() {
    if (!isFadingOut) return;
    float& alpha = GetComponentInChildren<CanvasGroup>()->alpha;
    alpha = Lerp(alpha, 0.f, CLEARING_PER_FRAME);
    if (alpha < INVISIBLE) GetObject().DestroyNow();
}

void FadeOutIn::FadeIn() {
    float& alpha = GetComponentInChildren<CanvasGroup>()->alpha;
    alpha = Lerp(alpha, 1.f, CLOSING_PER_STEP);
}

}  // namespace game
