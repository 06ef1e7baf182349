#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// The entrants of the tournament ladder, also known as `Personality::Type`. Saves hold these names.
ENGINE_ENUM(PersonalityType, FILLER, PLAYER, GRANDMA, CHEERLEADER, FOOTBALLER, CLIMBER, BIKER, GOTH, BRO, SKATER, NERD,
            GAMER, QUILLOR, PRO, FILLER1, FILLER2, FILLER3, FILLER4, FILLER5, FILLER6, FILLER7, FILLER8, FILLER9,
            FILLER10, FILLER11, FILLER12, FILLER13, FILLER14, FILLER15, FILLER16, FILLER17, FILLER18);

/// How late in a tournament the player meets a persona, also known as `Personality::Tier`.
ENGINE_ENUM(PersonalityTier, BOTTOM, MID, TOP);

}  // namespace game
