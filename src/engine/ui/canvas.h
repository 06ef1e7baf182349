#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Camera;

/// The root of a tree of widgets.
class Canvas : public Renderer {
public:
    /// `WORLD` is placed like any object. `CAMERA` covers the view with a layout 720 high, so each of its widgets has
    /// a world position. `OVERLAY` has the same layout, but its widgets' world positions are screen points.
    ENGINE_MEMBER_ENUM(Mode, WORLD, CAMERA, OVERLAY);

    /// The height of the layout that covers the screen.
    static constexpr float LAYOUT_HEIGHT = 720;

    static void Describe(Schema<Canvas>& schema);

    Canvas() { sortingLayer = SortingLayer::UI; }

    Mode mode = Mode::CAMERA;
    /// While false, pointers pass through the whole canvas.
    bool receivesInput = true;
    /// While a modal canvas is running it alone gets pointers, and the game sees no input.
    bool modal = false;
    /// The camera that a camera canvas stands in front of; with none, the main one.
    Ref<Camera> worldCamera;

    /// The outermost canvas on or above this one's object; its mode holds for all within it.
    const Canvas& Root() const;
    /// From a root canvas's layout to the screen.
    Affine ToScreen() const;
    /// Makes a camera or overlay canvas's object cover the view.
    void Place();

    Box Bounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The screen point of the layout's centre.
    Vec2 Centre() const;

    bool isLayerChosen = false;
    bool coversView = false;
};

/// Fades and locks the widgets on and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// The widgets on and below its object are drawn and hit only inside its rectangle.
class Mask : public Component {};

}  // namespace engine
