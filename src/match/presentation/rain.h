#pragma once

#include "common/prelude.h"

namespace game {

/// Marks the rain effect.
class Rain : public Behaviour {};

}  // namespace game
