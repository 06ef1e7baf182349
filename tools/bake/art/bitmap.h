#pragma once

#include <cstdint>
#include <vector>

namespace bake {

/// A colour with straight alpha, in the byte order of a PNG row.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture whose rows run from the top; a new one is transparent.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    Bitmap(int columns, int rows) : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle around all that is not transparent; empty when nothing is painted.
    TexelRect PaintedArea() const;
    /// A copy of `area`. Where that leaves the picture, the picture's edge is repeated.
    Bitmap Cut(const TexelRect& area) const;
    /// Gives transparent texels the colour of painted ones nearby, so that filtering draws no dark fringe.
    void BleedColour();
    void Paste(const Bitmap& picture, int x, int y);
};

}  // namespace bake
