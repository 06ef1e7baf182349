#pragma once

#include <string>

#include "drive/player.h"

namespace game {
class Team;
}  // namespace game

namespace drive {

/// Commands the player's side as a sensible player would, by clicking the build buttons and stance toggles only.
class Bot {
public:
    bool isOn = false;

    /// After each frame.
    void Update();

private:
    bool ChooseStance(const game::Team& side);
    bool Buy(const game::Team& side);
    static bool Press(const std::string& operation);

    float nextMoveTime = 0;
};

}  // namespace drive
