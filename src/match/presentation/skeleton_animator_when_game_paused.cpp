/*
 * Advances a skeleton by unscaled time, so a paused game clock does not stop it; OnStart must find
 * the component before OnFrame uses it.
 */
#include "match/presentation/skeleton_animator_when_game_paused.h"

#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

ENGINE_REGISTER(SkeletonAnimatorWhenGamePaused);

void SkeletonAnimatorWhenGamePaused::OnStart() {
    skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void SkeletonAnimatorWhenGamePaused::OnFrame() {
    skeletonAnimation->Advance(Time::UnscaledDelta());
}

}  // namespace game
