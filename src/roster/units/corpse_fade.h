#pragma once

#include "common/prelude.h"

namespace game {

class Unit;

/// Makes a fallen unit part of the ground: once it lies still it dulls and goes under the living, and later it fades.
class CorpseFade : public Behaviour {
protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Show(float seconds);

    Ref<Unit> unit;
    Ref<SkeletonAnimation> figure;
    float timeDead = 0;
};

}  // namespace game
