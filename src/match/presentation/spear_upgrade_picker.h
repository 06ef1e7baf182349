#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the spear that goes with an upgrade level.
class SpearUpgradePicker : public Behaviour {
public:
    static void Describe(Schema<SpearUpgradePicker>& schema);

    std::vector<Ref<Object>> spears;

    void SetSpear(int upgradeLevel);
};

}  // namespace game
