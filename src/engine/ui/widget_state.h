#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

namespace engine {

class Control;

/// What a widget has from its canvas and from the groups, masks and controls on and above it.
struct WidgetState {
    using Visitor = std::function<void(Object& widget, const WidgetState& state)>;

    static WidgetState Of(const Object& widget);
    /// Visits a canvas's active, visible widgets in drawing order, leaving out the canvases within it.
    static void Walk(const Canvas& canvas, const Visitor& visit);

    /// The part of the screen that the widget may show in.
    Box VisibleArea() const;

    Affine toScreen;
    /// With the give of a held control, which must not change what a pointer hits.
    Affine drawnToScreen;
    Color tint;
    float highlight = 0;
    /// In screen points.
    std::optional<Box> clip;
    /// The nearest one on or above the widget.
    Control* control = nullptr;
    bool interactable = true;
    bool blocksPointer = true;
    bool isDimmed = false;
};

/// The part that two boxes share; its size is negative along an axis where they do not meet.
Box Intersection(const Box& a, const Box& b);

}  // namespace engine
