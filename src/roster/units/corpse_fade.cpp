#include "roster/units/corpse_fade.h"

#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

namespace {

/// Seconds after the death.
constexpr float LIES_STILL = 1, STARTS_FADING = 7, FADE_TIME = 1.5f;
constexpr Color DULL{0.72f, 0.8f, 0.88f, 1};
/// Over stains and scorch marks, under whatever stands.
constexpr int GROUND_ORDER = -5;

}  // namespace

ENGINE_REGISTER(CorpseFade);

void CorpseFade::OnCreate() {
    unit = GetComponent<Unit>();
    figure = GetComponentInChildren<SkeletonAnimation>();
}

void CorpseFade::OnDisable() {
    if (!figure) return;
    Show(timeDead = 0);
    figure->SetEnabled(true);
}

void CorpseFade::OnFrame() {
    // The finale's actors may have no health either, but they are not waiting for their pool.
    if (timeDead == 0 && !(unit->IsDead() && unit->IsCallPending("Remove"))) return;
    Show(timeDead += Time::Delta());
}

void CorpseFade::Show(float seconds) {
    const float alpha = 1 - Clamp01((seconds - STARTS_FADING) / FADE_TIME);
    figure->GetSkeleton().color = Lerp(WHITE, DULL, seconds - LIES_STILL).WithAlpha(alpha);
    figure->sortingOrder = seconds > LIES_STILL ? GROUND_ORDER : 0;
    if (alpha == 0) figure->SetEnabled(false);
}

}  // namespace game
