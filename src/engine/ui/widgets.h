#pragma once

#include <optional>

#include "engine/content/actions.h"
#include "engine/scene/component.h"

namespace engine {

class Control;

/// All canvases together: their layout, and which widget gets which pointer.
class Widgets {
public:
    /// The topmost widget that stops a pointer at this screen point, or none.
    static Object* At(Vec2 screenPoint);
    /// A widget's rectangle on the screen.
    static Box ScreenRect(const Object& widget);
    /// Arranges rows, columns and grids now, so that positions can be read; the engine does it before drawing.
    static void Layout();

    /// Sends this frame's pointers and typing to the controls.
    static void DispatchInput();
    /// Raised for every press of a button or toggle that acts, for the click sound.
    static Signal<Control&>& Clicked();

    /// A running button, toggle or text field, as a tool sees it.
    struct ControlReport {
        Ref<Control> control;
        std::vector<Actions::Label> labels;
        /// Where a click reaches it now; none when it is covered, clipped, off screen or not interactable.
        std::optional<Vec2> clickPoint;
    };
    static std::vector<ControlReport> Controls();
    /// Moves the scroll views above the widget until it is in view.
    static void ScrollIntoView(const Object& widget);
    /// The texts that are being drawn.
    static std::vector<std::string> VisibleTexts();
};

}  // namespace engine
