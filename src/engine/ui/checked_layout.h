#pragma once

#include "engine/core/math.h"

namespace engine {

class Object;

/// Widgets as they stand on the narrowest screen of the layout, for the content check, which has no screen: an
/// outermost widget fills the screen, and rows and columns stretch their children as they would, but place none.
class CheckedLayout {
public:
    /// 4:3, 720 high.
    static constexpr Vec2 SCREEN{960, 720};

    static Vec2 SizeOf(const Object& widget);
    /// In the layout pixels of the outermost widget above it, whose centre is 0. Turns and scales are left out.
    static Box RectOf(const Object& widget);
};

}  // namespace engine
