#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws one sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    Blend blend = Blend::NORMAL;
    /// In world units; an axis left at 0 keeps the sprite's own size. The pivot keeps its share of the picture.
    Vec2 size{0};
    /// Repeats the sprite over `size` instead of stretching it.
    bool tiled = false;
    /// The part of the picture that is shown, as shares from its bottom left.
    Vec2 uvOffset{0}, uvScale{1};

    Box Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Box LocalArea() const;
    void DrawTiles(Painter& painter, const Affine& toScreen) const;
};

}  // namespace engine
