#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

ENGINE_ENUM(Blend, NORMAL, ADD);

struct Vertex {
    Vec2 position;
    /// From the texture's top left.
    Vec2 uv;
    Color color;
};

/// Draws textured triangles in screen points (from the bottom left), gathering them into as few batches as it can.
class Painter {
public:
    explicit Painter(SDL_Renderer* target) : renderer(target) {}

    /// From the world to the screen, through the main camera.
    const Affine& WorldToScreen() const { return worldToScreen; }

    /// Draws a sprite whose layout pixels `toScreen` maps to the screen.
    void Draw(const Sprite& sprite, const Affine& toScreen, Color color = WHITE, Blend blend = Blend::NORMAL);
    /// Stretches a sprite over `area`, keeping its borders, which `borderScale` takes to the units of the area.
    void Stretch(const Sprite& sprite, const Box& area, float borderScale, const Affine& toScreen, Color color = WHITE,
                 Blend blend = Blend::NORMAL);
    /// Fills `area` with a part of a texture; without a texture, with the colour.
    void Quad(Texture* texture, const Box& area, Vec2 uvMin, Vec2 uvMax, const Affine& toScreen, Color color = WHITE,
              Blend blend = Blend::NORMAL);
    /// Draws a convex polygon whose corners are in screen points.
    void Polygon(Texture* texture, std::span<const Vertex> corners, Blend blend = Blend::NORMAL);

    /// Until the matching `PopClip`, draws only inside this part of the screen and of the clips before it.
    void PushClip(const Box& screenArea);
    void PopClip();

    /// Puts a texture on the device ahead of its first use.
    void Prepare(Texture& texture);

    void Begin(Vec2 screenSize, const Affine& camera, Color background);
    void End();

private:
    struct DeviceVertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    void Flush();
    void ApplyClip();

    SDL_Renderer* renderer;
    Affine worldToScreen;
    /// The whole screen, then each clip within the one before it.
    std::vector<Box> clips;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    std::shared_ptr<SDL_Texture> batchPage;
    Blend batchBlend = Blend::NORMAL;
};

}  // namespace engine
