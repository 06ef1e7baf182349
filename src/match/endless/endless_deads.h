#pragma once

#include "match/levels/level.h"

namespace game {

/// The level of one night of the endless mode.
class EndlessDeads : public Level {
public:
    /// The run's kills when this night began.
    static inline int zombiesKilledBefore = 0;

    GAME_TYPE GetGameType() const override { return GAME_TYPE::ENDLESS_DEADS; }
};

}  // namespace game
