#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// The drawing surface, in screen points from the bottom left.
class Screen {
public:
    static Vec2 Size() { return size; }
    static float Aspect() { return size.x / size.y; }
    static void SetSize(Vec2 newSize);
    static Signal<>& Resized();

private:
    static inline Vec2 size{1280, 720};
};

/// The orthographic view. Each scene has one, from the template "MainCamera".
class Camera : public Component {
public:
    static constexpr float HALF_HEIGHT = 5;

    static void Describe(Schema<Camera>& schema);
    /// The scene's camera, or none.
    static Camera* Main();

    Color background = BLACK;
    /// Half the height of the world that is drawn; less than usual for a close-up.
    float orthographicSize = HALF_HEIGHT;

    /// The width of the world that is in view at the usual size.
    static float ViewWidth() { return 2 * HALF_HEIGHT * Screen::Aspect(); }
    /// Through the main camera; through one at the origin when there is none.
    static Affine WorldToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreen() * point; }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse() * point; }

protected:
    void OnEnable() override;
};

}  // namespace engine
