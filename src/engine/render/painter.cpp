/*
 * Turns sprites and polygons into triangles in screen space and hands them to SDL in batches.
 * `Draw` and `Stretch` go through `Quad`, and that through `Polygon`, which culls, converts and
 * gathers the corners. `Flush` sends what has been gathered when the texture page, the blend or
 * the clip changes, and at the end of the frame. Drawing belongs between `Begin` and `End`,
 * because `Begin` sets the clip of the whole screen that the other methods read.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 gives 128. NaN fails the comparison and becomes 0 instead of
// reaching the cast.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

}  // namespace

void Painter::Prepare(Texture& texture) {
    texture.Upload(renderer);
}

void Painter::Begin(Vec2 screenSize, const Affine& camera, Color background) {
    worldToScreen = camera;
    clips = {Box{Vec2(0), screenSize}};
    ApplyClip();
    SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer);
}

void Painter::End() {
    Flush();
    // Gives up the shared page, so that the painter does not keep it alive between frames.
    batchPage = nullptr;
}

void Painter::Draw(const Sprite& sprite, const Affine& toScreen, Color color, Blend blend) {
    Quad(sprite.texture, sprite.box, sprite.uvMin, sprite.uvMax, toScreen, color, blend);
}

void Painter::Stretch(const Sprite& sprite, const Box& area, float borderScale, const Affine& toScreen, Color color,
                      Blend blend) {
    if (!sprite.IsSliced()) return Quad(sprite.texture, area, sprite.uvMin, sprite.uvMax, toScreen, color, blend);

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 borders = sprite.borderMin + sprite.borderMax;
    for (const int axis : {0, 1}) {
        // Borders of 10 and 10 on an area 10 wide bring the scale down to 0.5, so each takes 5.
        if (borders[axis] > 0) borderScale = std::min(borderScale, std::abs(area.Size()[axis]) / borders[axis]);
    }
    // For a sprite whose `uvMin` is its bottom left, v falls as y rises. The y part is then
    // negative, and the sums below suit both axes.
    const Vec2 uvPerPixel = (sprite.uvMax - sprite.uvMin) / sprite.box.Size();
    // Four edges on each axis bound a grid of three by three cells: the corners keep their size,
    // and the middle row and column take up the rest.
    const Vec2 edges[] = {area.min, area.min + sprite.borderMin * borderScale,
                          area.max - sprite.borderMax * borderScale, area.max};
    const Vec2 uvs[] = {sprite.uvMin, sprite.uvMin + sprite.borderMin * uvPerPixel,
                        sprite.uvMax - sprite.borderMax * uvPerPixel, sprite.uvMax};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // A border of zero, or a middle that the borders have used up, leaves an empty cell.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            Quad(sprite.texture, cell, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}, toScreen, color, blend);
        }
    }
}

void Painter::Quad(Texture* texture, const Box& area, Vec2 uvMin, Vec2 uvMax, const Affine& toScreen, Color color,
                   Blend blend) {
    if (color.a <= 0) return;
    const Vertex corners[] = {{toScreen * area.min, uvMin, color},
                              {toScreen * Vec2(area.max.x, area.min.y), {uvMax.x, uvMin.y}, color},
                              {toScreen * area.max, uvMax, color},
                              {toScreen * Vec2(area.min.x, area.max.y), {uvMin.x, uvMax.y}, color}};
    Polygon(texture, corners, blend);
}

void Painter::Polygon(Texture* texture, std::span<const Vertex> corners, Blend blend) {
    if (corners.size() < 3) return;
    Box extent{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) extent.Enclose(corner.position);
    // Comes before the upload, so that drawing out of view does not put a texture on the device.
    if (!extent.Overlaps(clips.back())) return;

    static const Texture::Place NO_TEXTURE;
    const Texture::Place& place = texture ? texture->Upload(renderer) : NO_TEXTURE;
    // Without this, a texture that has no page would be drawn as a plain coloured shape.
    if (texture && !place.page) return;
    if (place.page != batchPage || blend != batchBlend) {
        Flush();
        // Holding the shared pointer keeps the page alive until its batch has been sent.
        batchPage = place.page;
        batchBlend = blend;
    }

    const int first = static_cast<int>(vertices.size());
    // The first clip is the whole screen, so its top is the screen's height. SDL counts y from the
    // top: on a screen 720 high, 700 becomes 20.
    const float screenHeight = clips.front().max.y;
    for (const auto& [position, uv, color] : corners) {
        const Vec2 onPage = place.uvOffset + place.uvScale * uv;
        vertices.push_back({position.x, screenHeight - position.y, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                            ToByte(color.a), Clamp01(onPage.x), Clamp01(onPage.y)});
    }
    // A fan around the first corner, which is why the polygon must be convex. Four corners give
    // the triangles 0, 1, 2 and 0, 2, 3, counted from `first`.
    for (int i = first + 2; i < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {first, i - 1, i});
}

void Painter::Flush() {
    if (vertices.empty()) return;
    const SDL_BlendMode mode = batchBlend == Blend::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = batchPage.get();
    // SDL takes the blend from the texture when there is one, and otherwise from the renderer.
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    // The cast below needs the fields in SDL's order too: position, colour, texture coordinates.
    // The assertion compares only the sizes.
    static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void Painter::PushClip(const Box& screenArea) {
    // What has been gathered so far belongs to the outer clip, so it must go out before the clip
    // changes.
    Flush();
    const Box outer = clips.back();
    const auto inside = [&outer](Vec2 p) {
        return Vec2(Clamp(p.x, outer.min.x, outer.max.x), Clamp(p.y, outer.min.y, outer.max.y));
    };
    // Clamping both corners gives the part shared with the outer clip; an area wholly outside
    // shrinks to nothing at its edge.
    clips.push_back({inside(screenArea.min), inside(screenArea.max)});
    ApplyClip();
}

void Painter::PopClip() {
    Flush();
    clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    const Box& clip = clips.back();
    const SDL_Rect area{RoundToInt(clip.min.x), RoundToInt(clips.front().max.y - clip.max.y), RoundToInt(clip.Size().x),
                        RoundToInt(clip.Size().y)};
    // With only the whole screen left, a null rectangle turns clipping off.
    SDL_RenderSetClipRect(renderer, clips.size() > 1 ? &area : nullptr);
}

}  // namespace engine
