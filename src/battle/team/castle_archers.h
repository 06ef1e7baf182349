#pragma once

#include "common/prelude.h"

namespace game {

class Archer;
class Team;

/// The archers of a side's wall. One steps up and shoots for every three units in the garrison.
class CastleArchers {
public:
    static constexpr int NUM_CASTLE_ARCHERS = 4;

    explicit CastleArchers(Team& owner);

    std::vector<Ref<Archer>> archers;
    Team& team;

    void Update();
    /// Takes them away without killing them.
    void Remove();
};

}  // namespace game
