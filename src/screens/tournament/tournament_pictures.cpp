#include "screens/tournament/tournament_pictures.h"

#include <cctype>

#include "engine/render/sprite.h"

namespace game {

std::string Capitalised(std::string_view name) {
    std::string result;
    for (const unsigned char letter : name) {
        result += static_cast<char>(result.empty() ? std::toupper(letter) : std::tolower(letter));
    }
    return result;
}

const Sprite* FindProfilePicture(const std::string& name) {
    return Sprite::Find("Tournament/Profiles/" + name);
}

const Object* FindFullFigure(const std::string& name) {
    return Templates::Find("Tournament/Characters/" + name + "Full");
}

}  // namespace game
