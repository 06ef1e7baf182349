#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

/// How a text is to be broken into lines.
struct TextFormat {
    Font font = Font::BODY;
    float size = 28;
    float lineSpacing = 1;
    /// A side of 0 or less sets no limit.
    Vec2 room{0};
    bool wrap = false;
    bool shrink = false;
    /// Wrapped lines come out about equally long, so that no word is left alone on the last.
    bool balance = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, in layout pixels.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// The pen's place, from the start of the line.
        float x;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    static TextLayout Of(std::string_view text, const TextFormat& format);

    Vec2 Extent() const;
    /// Where a line's baseline starts when the text is placed in `area` at the shares `align`, y up.
    Vec2 LineStart(std::size_t line, const Box& area, Vec2 align) const;

    Font font = Font::BODY;
    /// After any shrinking.
    float size = 0;
    /// False when it leaves its room even at the smallest size that it may shrink to, or splits a word.
    bool fits = true;
    float lineHeight = 0;
    std::vector<Line> lines;
};

}  // namespace engine
