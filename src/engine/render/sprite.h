#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// Art is measured in pixels of the 720-high layout; this many make one world unit.
inline constexpr float PIXELS_PER_UNIT = 72;

/// A picture in an atlas. Sprites live for the whole run.
struct Sprite {
    /// The sheet's path and the group's name, such as "ui/kit/button".
    std::string name;
    Texture* texture = nullptr;
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 uvMin{0}, uvMax{1};
    /// Its extent around the pivot, in layout pixels, y up.
    Box box;
    /// The borders that keep their size when it is stretched, in layout pixels: left and bottom, right and top.
    Vec2 borderMin{0}, borderMax{0};

    bool IsSliced() const { return borderMin != Vec2(0) || borderMax != Vec2(0); }

    /// The sprite with this name, or none.
    static const Sprite* Find(std::string_view name);
    /// Every sprite of a sheet such as "ui/kit".
    static std::vector<const Sprite*> InSheet(std::string_view sheet);
};

}  // namespace engine
