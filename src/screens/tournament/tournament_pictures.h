#pragma once

#include "common/prelude.h"

namespace game {

/// The name that pictures know an entrant or avatar by: "GRANDMA" gives "Grandma".
std::string Capitalised(std::string_view name);
/// The portrait of the entrant or avatar with this capitalised name, or none.
const Sprite* FindProfilePicture(const std::string& name);
/// The template of the entrant's whole figure, or none.
const Object* FindFullFigure(const std::string& name);

}  // namespace game
