/*
 * Places one shared arrow short of a target, turns it along its direction and hides it when its
 * time is up. Each pointing call restarts that time, so a caller that repeats it in each frame
 * keeps the arrow up.
 */
#include "match/hud/tutorial_arrow.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(TutorialArrow);

void TutorialArrow::Describe(Schema<TutorialArrow>& schema) {
    schema.Field("originTransform", &TutorialArrow::originTransform);
}

void TutorialArrow::OnStart() {
    instance = this;
    GetObject().SetActive(false);
}

void TutorialArrow::OnStep() {
    if (Time::Now() - timeOfLastPoint > timeToLive) GetObject().SetActive(false);
}

void TutorialArrow::PointAt(Vec3 target, float distance, float seconds) {
    Show(target, Normalized(Vec2(target - originTransform->Position())), distance, seconds);
}

void TutorialArrow::PointUpAt(Vec3 target, float distance, float seconds) {
    Show(target, {0, 1}, distance, seconds);
}

void TutorialArrow::Show(Vec3 target, Vec2 direction, float distance, float seconds) {
    timeToLive = seconds;
    timeOfLastPoint = Time::Now();
    Object& arrow = GetObject();
    arrow.SetActive(true);
    arrow.SetRotation(DegreesOf(direction));
    // A target at x = 10, direction (1, 0) and distance 2 put the arrow at x = 8. It keeps its own
    // z.
    arrow.SetPosition({Vec2(target) - direction * distance, Position().z});
}

}  // namespace game
