/*
 * Paints a sprite, or a plain one when none is set, whole or partly filled. Normal drawing and the
 * highlight share one path and differ only in blend and colour. That path fits the area, mirrors
 * it, and then paints a radial slice, a stretched sliced sprite or a simple quad.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/content/schema.h"

namespace engine {

ENGINE_REGISTER(Image);

namespace {

/// Draws a slice of the picture, clockwise from the top, as triangles between its centre and its edge.
void PaintSlice(Painter& painter, const Sprite& picture, const Box& area, float share, const Affine& toScreen,
                Color tint, Blend blend) {
    const auto vertex = [&](Vec2 fromCentre) {
        // Maps -1 to 1 onto 0 to 1 for both position and texture, so the picture stays still as
        // the slice grows.
        const Vec2 at = fromCentre / 2.f + 0.5f;
        return Vertex{toScreen * (area.min + area.Size() * at), picture.uvMin + (picture.uvMax - picture.uvMin) * at,
                      tint};
    };
    const auto onEdge = [&](float turn) {
        const Vec2 direction(std::sin(2 * PI * turn), std::cos(2 * PI * turn));
        // Dividing by the longer side pushes the point out to the edge: an eighth of a turn, about
        // (0.71, 0.71), becomes the corner (1, 1).
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float EIGHTH = 0.125f;
    // Steps of an eighth meet every corner, which keeps the outline square. A share of 0.3 ends
    // its triangles at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < share; turn += EIGHTH) {
        const std::array corners{vertex(Vec2(0)), onEdge(turn), onEdge(std::min(turn + EIGHTH, share))};
        painter.Polygon(picture.texture, corners, blend);
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Between(0, 1)
        .Field("blend", &Image::blend)
        .Field("borderScale", &Image::borderScale)
        .Field("flipX", &Image::flipX);
}

void Image::Draw(Painter& painter, const Affine& toScreen, Color tint) {
    Paint(painter, toScreen, tint, blend);
}

void Image::DrawHighlight(Painter& painter, const Affine& toScreen, Color light) {
    Paint(painter, toScreen, light, Blend::ADD);
}

Box Image::Area() const {
    const Box area = GetObject().LocalRect();
    if (!sprite || !preserveAspect) return area;
    const Vec2 scale = area.Size() / sprite->box.Size();
    // The smaller scale fits the whole picture: 100 by 50 in 200 by 200 becomes 200 by 100.
    return Box::Around(area.Center(), sprite->box.Size() * std::min(scale.x, scale.y));
}

void Image::Paint(Painter& painter, const Affine& toScreen, Color tint, Blend mode) const {
    static const Sprite plain;
    const Sprite& picture = sprite ? *sprite : plain;
    const float share = fill == Fill::NONE ? 1 : Clamp01(fillAmount);
    Box area = Area();
    // Written as a negation so that a size that is not a number also ends here.
    if (!(share > 0 && area.Size().x > 0 && area.Size().y > 0)) return;

    const Vec2 mirror(flipX ? -1 : 1, 1);
    // Mirrors about the centre: with the centre at x 30 the offset is 60, so 10 lands on 50.
    const Affine placed = toScreen * Affine{{mirror.x, 0}, {0, mirror.y}, area.Center() * (1.f - mirror)};
    if (fill == Fill::RADIAL) return PaintSlice(painter, picture, area, share, placed, tint, mode);

    const Vec2 shown = fill == Fill::VERTICAL ? Vec2(1, share) : Vec2(share, 1);
    // The area is cut before mirroring applies, so a flipped horizontal fill grows from the other
    // side.
    area.max = area.min + area.Size() * shown;
    if (picture.IsSliced()) {
        painter.Stretch(picture, area, borderScale, placed, tint, mode);
    } else {
        // The texture is cut by the same share, so the picture is cropped and not squeezed.
        const Vec2 uvEnd = picture.uvMin + (picture.uvMax - picture.uvMin) * shown;
        painter.Quad(picture.texture, area, picture.uvMin, uvEnd, placed, tint, mode);
    }
}

}  // namespace engine
