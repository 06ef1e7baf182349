#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// Follows each finger, and the mouse, from the control that it went down on until it is let go.
class Pointers {
public:
    void Dispatch(const InputState& input);

    /// The control that a pointer on this widget would press, or none.
    static Control* ControlFor(const Object* widget);

private:
    struct Pointer {
        int finger;
        Vec2 start;
        Ref<Object> hit;
        Ref<Control> pressed;
        Ref<ScrollView> dragged;
    };

    void Begin(const Touch& touch);
    static void Follow(Pointer& pointer, Vec2 point);
    static void BeginDrag(Pointer& pointer, ScrollView& view);
    /// Lets go of the pressed control, and clicks it when the pointer is still over it.
    static void Release(Pointer& pointer, std::optional<Vec2> point);
    static void EndDrag(Pointer& pointer);
    /// The nearest view above a widget that can move along `direction`.
    static ScrollView* ViewFor(const Object* widget, Vec2 direction);
    void Hover(const InputState& input);

    std::vector<Pointer> pointers;
    Ref<Control> hovered;
    Vec2 lastMouse{-1};
};

}  // namespace engine
