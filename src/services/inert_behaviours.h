#pragma once

#include "common/prelude.h"

namespace game {

/// Sets its own object active on every frame, which it already is whenever this runs.
class aa : public Behaviour {
protected:
    void OnFrame() override { GetObject().SetActive(true); }
};

/// Marks what another store's edition leaves out. This edition keeps it.
class DisableForAmazon : public Behaviour {};

}  // namespace game
