#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps its object drawn at the depth of a target, or at its own without one.
class CorrectDepth : public Behaviour {
public:
    static void Describe(Schema<CorrectDepth>& schema);

    Ref<Object> target;

protected:
    void OnFrame() override;
};

/// Puts a piece of scenery among the units, at the depth where it stands.
class SortingOrder : public Behaviour {
protected:
    void OnStart() override;
};

}  // namespace game
