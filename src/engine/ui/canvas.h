#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// The root of a tree of widgets.
class Canvas : public Renderer {
public:
    /// `WORLD` is placed like any object. `CAMERA` covers the view with a layout 720 high, so each of its widgets has
    /// a world position. `OVERLAY` has the same layout, but its widgets' world positions are screen points.
    ENGINE_MEMBER_ENUM(Mode, WORLD, CAMERA, OVERLAY);

    static void Describe(Schema<Canvas>& schema);

    Mode mode = Mode::CAMERA;
    /// While false, pointers pass through the whole canvas.
    bool receivesInput = true;
    /// While a modal canvas is running it alone gets pointers, and the game sees no input.
    bool modal = false;

    Box Bounds() const override;
    void Draw(Painter& painter) override;
};

/// Fades and locks the widgets on and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace engine
