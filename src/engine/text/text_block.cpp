/*
 * Draws a laid out text glyph by glyph, in up to three coats from the back to the front. The
 * layout is kept between calls and made again only when the text or its format changes. Each
 * drawing first chooses the pixel size to rasterise at, from the size on the screen now and at the
 * last drawing, and then asks the atlas for every glyph anew. Arrange has to come before Draw,
 * which paints nothing without a layout.
 */
#include "engine/text/text_block.h"

#include <array>
#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

/// While a text is growing or shrinking, its glyphs are stretched this far before others are made.
constexpr float LEAST_STRETCH = 0.6f, MOST_STRETCH = 1.15f;
/// And those others come from a ladder of sizes with this many steps to each doubling.
constexpr float SIZES_PER_OCTAVE = 2;
// The height above the baseline, as a share of the text's size, at which the gradient reaches its
// top colour.
constexpr float CAPITAL_HEIGHT = 0.72f;

/// One coat of paint over every letter: the shadow, the outline or the letters themselves.
struct Coat {
    // In pixels of the glyph, unlike `offset`, which is in layout pixels.
    float outline;
    Vec2 offset;
    Color top, foot;
};

void DrawGlyph(Painter& painter, const Glyph& glyph, const Affine& toScreen, const Coat& coat, int pixelSize) {
    const auto colorAt = [&](float y) {
        return Lerp(coat.foot, coat.top, y / (CAPITAL_HEIGHT * static_cast<float>(pixelSize)));
    };
    const auto& [low, high] = glyph.box;
    const Color lower = colorAt(low.y), upper = colorAt(high.y);
    const std::array<Vertex, 4> corners{{{toScreen * low, glyph.uvMin, lower},
                                         {toScreen * Vec2(high.x, low.y), {glyph.uvMax.x, glyph.uvMin.y}, lower},
                                         {toScreen * high, glyph.uvMax, upper},
                                         {toScreen * Vec2(low.x, high.y), {glyph.uvMin.x, glyph.uvMax.y}, upper}}};
    painter.Polygon(glyph.texture, corners);
}

// True when the transform only moves and scales evenly, without turning, slanting or mirroring;
// only then can whole glyph pixels fall on whole screen pixels.
bool IsUpright(const Affine& transform) {
    constexpr float TOLERANCE = 1e-3f;
    return transform.x.x > 0 && std::abs(transform.x.y) + std::abs(transform.y.x) < TOLERANCE &&
           std::abs(transform.x.x - transform.y.y) < TOLERANCE;
}

}  // namespace

// The reference stays good until a call with another text or format replaces the layout.
const TextLayout& TextBlock::Arrange(const std::string& newText, const TextFormat& newFormat) {
    if (!layout || newText != text || newFormat != format) {
        text = newText;
        format = newFormat;
        layout = TextLayout::Of(text, format);
    }
    return *layout;
}

bool TextBlock::ChoosePixelSize(float sizeOnScreen) {
    // A text drawn in neither this frame nor the last has no motion to compare with, so it counts
    // as at rest and is sharp at once.
    const bool wasJustDrawn = pixelSize > 0 && Time::FrameCount() <= lastFrame + 1;
    lastFrame = Time::FrameCount();
    const bool isAtRest = !wasJustDrawn || std::abs(sizeOnScreen - lastSizeOnScreen) < 1e-3f;
    lastSizeOnScreen = sizeOnScreen;
    if (isAtRest) {
        pixelSize = RoundToInt(sizeOnScreen);
    } else if (const float stretch = sizeOnScreen / static_cast<float>(pixelSize);
               stretch < LEAST_STRETCH || stretch > MOST_STRETCH) {
        // The next rung up: a text growing from 20 to 24 is stretched 1.2 times, so it moves to
        // 2^(10/2) = 32 and keeps that until it passes 36.8. A new size in every frame would fill
        // the atlas.
        pixelSize = RoundToInt(std::exp2(std::ceil(std::log2(sizeOnScreen) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE));
    }
    // Tested before the limit is applied, since a text of 300 pixels is drawn from glyphs of 256
    // and so is stretched.
    const bool isExact = isAtRest && pixelSize <= GlyphAtlas::LARGEST_SIZE;
    pixelSize = std::min(pixelSize, GlyphAtlas::LARGEST_SIZE);
    return isExact;
}

void TextBlock::Draw(Painter& painter, const Affine& toScreen, const Box& area, Vec2 align, Color color,
                     const TextLook& look) {
    if (!layout || color.a <= 0) return;
    const float scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    // Written so that a size which is not a number is turned away too. From here on the pixel size
    // is at least 1, which the divisions by it need.
    if (!(layout->size * scale >= 1)) return;
    const bool isSnapped = ChoosePixelSize(layout->size * scale) && IsUpright(toScreen);
    // Layout pixels to each glyph pixel: size 28 drawn at 56 gives 0.5.
    const float texel = layout->size / static_cast<float>(pixelSize);

    const auto paint = [&](const Coat& coat) {
        Affine pen = isSnapped ? Affine{} : Affine{toScreen.x * texel, toScreen.y * texel};
        // The line and its letters are rounded apart, so that a moving text keeps its spacing.
        const auto snap = [isSnapped](Vec2 point) { return isSnapped ? glm::round(point) : point; };
        for (std::size_t i = 0; i < layout->lines.size(); ++i) {
            // The offset is rounded by itself, so that a coat lies equally far from the letters on
            // every line.
            const Vec2 start =
                snap(toScreen * layout->LineStart(i, area, align)) + snap(toScreen.Direction(coat.offset));
            for (const auto& [character, x] : layout->lines[i].letters) {
                const Glyph glyph = GlyphAtlas::Get(layout->font, character, pixelSize, coat.outline);
                pen.origin = start + snap(toScreen.x * x);
                if (glyph.texture) DrawGlyph(painter, glyph, pen, coat, pixelSize);
            }
        }
    };

    // What lies under the letters fades faster than they do, or it would show through them.
    const Color under = WHITE.WithAlpha(color.a * color.a);
    // Outline and shadow shrink with the text: at 21 instead of 28, an outline of 2 becomes 1.5
    // layout pixels, or 3 glyph pixels at a texel of 0.5.
    const float shrunk = layout->size / format.size;
    const float outline = look.outline * shrunk / texel;
    // The shadow is grown by the outline as well, to match the outlined letters. Each coat covers
    // the whole text before the next, so no letter's outline lies over its neighbour.
    if (look.shadow != Vec2(0))
        paint({outline, look.shadow * shrunk, look.shadowColor * under, look.shadowColor * under});
    if (outline > 0) paint({outline, Vec2(0), look.outlineColor * under, look.outlineColor * under});
    paint({0, Vec2(0), color, color * look.gradient});
}

}  // namespace engine
