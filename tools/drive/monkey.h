#pragma once

#include "drive/player.h"
#include "engine/core/random.h"

namespace drive {

/// Clicks, drags and presses keys at random for a while, favouring live controls. It never confirms quitting.
void PlayLikeAMonkey(Player& player, engine::RandomGenerator& random, float seconds);

}  // namespace drive
