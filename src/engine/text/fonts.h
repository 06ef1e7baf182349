#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum_names.h"

namespace engine {

ENGINE_ENUM(Font, BODY, PLAIN, ITALIC, HEADING, SERIF);

/// How much of each pixel a shape covers, in rows from the top.
struct Coverage {
    int width = 0, height = 0;
    /// The top left corner, from the pen's place on the baseline, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> alpha;

    /// The shape grown by `radius` pixels all round.
    Coverage Grown(float radius) const;
};

/// The typefaces. A character that a font lacks comes from the Chinese one. Lengths are shares of the text's size.
class Fonts {
public:
    static bool Has(Font font, char32_t character);
    static float Advance(Font font, char32_t character);
    /// What is added to the advance of `left` when `right` follows it.
    static float Kerning(Font font, char32_t left, char32_t right);
    static Coverage Rasterise(Font font, char32_t character, int pixelSize);
};

}  // namespace engine
