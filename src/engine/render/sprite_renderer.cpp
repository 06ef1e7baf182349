/*
 * Turns a sprite, its colour and its size into one plain quad, one stretched picture with fixed
 * borders, or a grid of tiles. LocalArea works out the rectangle in the object's own space, and
 * both Bounds and Draw start from it, so what is reported and what is drawn agree. Without a
 * sprite the area is empty and nothing is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/schema.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("blend", &SpriteRenderer::blend)
        .Field("size", &SpriteRenderer::size)
        .Field("tiled", &SpriteRenderer::tiled)
        .Field("uvOffset", &SpriteRenderer::uvOffset)
        .Field("uvScale", &SpriteRenderer::uvScale);
}

// A sprite 144 pixels wide is 2 units wide at size 0; with size.x = 3 the scale is 3 / 144, and an
// edge at -72 lands at -1.5.
Box SpriteRenderer::LocalArea() const {
    if (!sprite) return {};
    const Vec2 natural = sprite->box.Size();
    const Vec2 scale{size.x > 0 ? size.x / natural.x : 1 / PIXELS_PER_UNIT,
                     size.y > 0 ? size.y / natural.y : 1 / PIXELS_PER_UNIT};
    return {sprite->box.min * scale, sprite->box.max * scale};
}

Box SpriteRenderer::Bounds() const {
    return GetObject().LocalToWorld() * Affine::From(Vec2(0), 0, {flipX ? -1 : 1, 1}) * LocalArea();
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Affine toScreen = painter.WorldToScreen() * DrawnLocalToWorld();
    // Negating the x axis mirrors the picture about its pivot, as Bounds does.
    if (flipX) toScreen.x = -toScreen.x;
    if (tiled) return DrawTiles(painter, toScreen);
    if (sprite->IsSliced()) return painter.Stretch(*sprite, LocalArea(), 1 / PIXELS_PER_UNIT, toScreen, color, blend);

    // Clamping keeps the corners inside this sprite's part of the atlas, so its neighbours do not
    // show.
    const auto uvAt = [this](Vec2 share) {
        return sprite->uvMin + (sprite->uvMax - sprite->uvMin) * Vec2(Clamp01(share.x), Clamp01(share.y));
    };
    painter.Quad(sprite->texture, LocalArea(), uvAt(uvOffset), uvAt(uvOffset + uvScale), toScreen, color, blend);
}

void SpriteRenderer::DrawTiles(Painter& painter, const Affine& toScreen) const {
    // Rounding in the repeated additions could leave a sum just short of the edge and add a
    // hair-thin tile.
    constexpr float SLIVER = 1e-3f;
    const Box area = LocalArea();
    const Vec2 tile = sprite->box.Size() / PIXELS_PER_UNIT;
    for (float y = area.min.y; y < area.max.y - SLIVER; y += tile.y) {
        for (float x = area.min.x; x < area.max.x - SLIVER; x += tile.x) {
            const Box cell{{x, y}, {std::min(x + tile.x, area.max.x), std::min(y + tile.y, area.max.y)}};
            // A tile cut by the edge shows a matching part of the picture: with tiles 2 wide on an
            // area 5 wide, the third is 1 wide and shows half.
            const Vec2 uvMax = sprite->uvMin + (sprite->uvMax - sprite->uvMin) * cell.Size() / tile;
            painter.Quad(sprite->texture, cell, sprite->uvMin, uvMax, toScreen, color, blend);
        }
    }
}

}  // namespace engine
