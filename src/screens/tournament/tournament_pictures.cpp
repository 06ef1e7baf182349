/*
 * Puts entrant names into the form that asset paths use, and finds portraits and whole-figure
 * templates by it; both lookups use the name as given, so callers capitalise it first.
 */
#include "screens/tournament/tournament_pictures.h"

#include <cctype>

#include "common/text_forms.h"
#include "engine/render/sprite.h"

namespace game {

std::string Capitalised(std::string_view name) {
    std::string result = LowerCase(std::string(name));
    // The cast keeps std::toupper defined for bytes above 127.
    if (!result.empty()) result.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(result.front())));
    return result;
}

const Sprite* FindProfilePicture(const std::string& name) {
    return Sprite::Find("Tournament/Profiles/" + name);
}

const Object* FindFullFigure(const std::string& name) {
    return Templates::Find("Tournament/Characters/" + name + "Full");
}

}  // namespace game
