#pragma once

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

class Texture;

/// A character's white picture on a page of the atlas.
struct Glyph {
    /// None for a character without ink.
    Texture* texture = nullptr;
    /// Around the pen's place on the baseline, in pixels, y up.
    Box box;
    /// The texture coordinates of the bottom left and top right corners.
    Vec2 uvMin{0}, uvMax{0};
};

/// Rasterises characters when they are first drawn. When its pages are full it starts afresh in the next frame.
class GlyphAtlas {
public:
    static constexpr int LARGEST_SIZE = 256;

    /// The character grown by `outline` pixels. The answer holds for the present frame.
    static Glyph Get(Font font, char32_t character, int pixelSize, float outline);
};

}  // namespace engine
