#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

/// Where pointers are stopped at the moment of its making.
class HitMap {
public:
    HitMap();

    /// The topmost widget that stops a pointer at this screen point, or none.
    Object* At(Vec2 point) const;

    /// The running canvases that cover the screen, back to front.
    static std::vector<Canvas*> Canvases();
    /// The topmost running modal canvas, or none.
    static Canvas* Modal();
    /// False for a widget that a modal canvas shuts out.
    static bool IsWithinReach(const Object& widget);

private:
    struct Area {
        Object* widget;
        Affine toScreen;
        Box visible;
    };
    std::vector<Area> areas;
};

}  // namespace engine
