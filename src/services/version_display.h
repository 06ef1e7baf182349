#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the program's version, or removes itself when it starts before the scene tracker.
class VersionDisplay : public Behaviour {
protected:
    void OnStart() override;
};

}  // namespace game
