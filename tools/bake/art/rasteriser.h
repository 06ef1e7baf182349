#pragma once

#include "bitmap.h"
#include "sheet.h"

namespace bake {

/// Texels around each sprite that keep filtering from reaching its neighbours.
constexpr int PADDING = 2;

/// A drawing as texels. The pivot and the slice are measured from inside the padding.
struct Sprite {
    std::string name;
    Bitmap padded;
    double pivotX = 0;
    double pivotY = 0;
    double scale = 0;
    std::optional<std::array<int, 4>> slice;

    int Width() const { return padded.width - 2 * PADDING; }
    int Height() const { return padded.height - 2 * PADDING; }
};

/// Paints a drawing and trims it, or cuts it to its box. Throws when it is empty or too large.
Sprite Rasterise(const Drawing& drawing);

}  // namespace bake
