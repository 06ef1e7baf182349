/*
 * Does the texel work behind a sprite: it finds the painted part of a picture, cuts out an area,
 * spreads colour into clear texels and copies one picture into another. Cut may reach beyond the
 * picture, which is how a sprite gets its padding, and BleedColour then fills the clear texels
 * near the paint. Paste puts the result on a page.
 */
#include "bitmap.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

constexpr int BLEED_DISTANCE = 2;

/// The mean colour of the neighbours that have one, still transparent.
std::optional<Texel> NeighbourColour(const Bitmap& picture, const std::vector<char>& coloured, int x, int y) {
    int r = 0, g = 0, b = 0, count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width - 1); ++column) {
            // The flags decide and not the alpha, because a texel filled by an earlier pass has a
            // colour but is still transparent.
            if (!coloured[row * picture.width + column]) continue;
            const Texel& texel = picture.At(column, row);
            r += texel.r;
            g += texel.g;
            b += texel.b;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return Texel{std::uint8_t(r / count), std::uint8_t(g / count), std::uint8_t(b / count), 0};
}

}  // namespace

// The bounds start inside out, so a right edge still at -1 means that nothing was painted. Rows
// are visited from the top, so the last painted one is the bottom.
TexelRect Bitmap::PaintedArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cut(const TexelRect& area) const {
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // With area.x at -2, columns 0 to 2 of the cut all take column 0 of the picture. The
            // picture must have at least one texel for the clamp to be valid.
            cut.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return cut;
}

void Bitmap::BleedColour() {
    std::vector<char> coloured(texels.size());
    std::ranges::transform(texels, coloured.begin(), [](const Texel& texel) { return texel.a != 0; });
    for (int pass = 0; pass < BLEED_DISTANCE; ++pass) {
        // Each pass looks at the flags as they were before it, so colour spreads by one texel in
        // every direction. With the live flags it would run along the scan to the right and
        // downwards.
        const std::vector<char> before = coloured;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (before[y * width + x]) continue;
                if (const auto colour = NeighbourColour(*this, before, x, y)) {
                    At(x, y) = *colour;
                    coloured[y * width + x] = true;
                }
            }
        }
    }
}

// Replaces the texels, alpha included, without blending or clipping, so the picture must lie
// wholly inside this one.
void Bitmap::Paste(const Bitmap& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row) std::copy_n(&picture.At(0, row), picture.width, &At(x, y + row));
}

}  // namespace bake
