#pragma once

#include "common/prelude.h"

namespace game {

/// The display's one pointer arrow. Its picture points right.
class TutorialArrow : public Behaviour {
public:
    static inline Ref<TutorialArrow> instance;

    static void Describe(Schema<TutorialArrow>& schema);

    /// Shows the arrow for `seconds`, this far short of a world position, pointing away from the screen's middle.
    void PointAt(Vec3 target, float distance, float seconds);
    /// The same from straight below, for a button in a row, where a slanting arrow would lie under its neighbour.
    void PointUpAt(Vec3 target, float distance, float seconds);

protected:
    void OnStart() override;
    void OnStep() override;

private:
    void Show(Vec3 target, Vec2 direction, float distance, float seconds);

    float timeOfLastPoint = 0;
    float timeToLive = 0;
    /// What the arrow points away from.
    Ref<Object> originTransform;
};

}  // namespace game
