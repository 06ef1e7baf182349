#pragma once

#include <optional>

#include "engine/text/text_layout.h"

namespace engine {

class Painter;

/// The colour of outlines.
inline constexpr Color INK{0.165f, 0.11f, 0.118f, 1};

/// How a text is painted. Lengths are layout pixels at the text's full size.
struct TextLook {
    /// Multiplies the colour towards the foot of each line.
    Color gradient = WHITE;
    float outline = 0;
    Color outlineColor = INK;
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.4f};
};

/// Keeps a text's layout for as long as it holds, and draws it sharply at whatever size it has on the screen.
class TextBlock {
public:
    const TextLayout& Arrange(const std::string& newText, const TextFormat& newFormat);
    /// Draws what was last arranged. The alpha of `color` also fades the outline and the shadow.
    void Draw(Painter& painter, const Affine& toScreen, const Box& area, Vec2 align, Color color, const TextLook& look);

private:
    /// Chooses the size to rasterise at; true when the text is at rest, and so drawn pixel for pixel.
    bool ChoosePixelSize(float sizeOnScreen);

    std::string text;
    TextFormat format;
    std::optional<TextLayout> layout;
    float lastSizeOnScreen = 0;
    std::int64_t lastFrame = 0;
    int pixelSize = 0;
};

}  // namespace engine
