/*
 * Breaks a text into lines and measures them, at full size or shrunk until they fit. Each try at a
 * size splits the text at its line breaks, takes lines off each paragraph in turn and compares the
 * extent with the room. Balancing runs the same line breaking at narrower widths, only to count
 * the lines. The finished lines then give the extent and, from that, the place of each baseline.
 */
#include "engine/text/text_layout.h"

#include "engine/text/utf8.h"

namespace engine {

namespace {

// As shares of the text's size. A line is centred on its capitals, which suits Chinese too.
constexpr float LINE_PITCH = 1.24f;
constexpr float LINE_BODY = 1.08f;
constexpr float BASELINE_BELOW_CENTRE = 0.35f;

constexpr float SHRINK_STEP = 0.95f;
// Shrinking stops once the share is no longer above this, so the last try is at 0.95^24, or about
// 0.292.
constexpr float SMALLEST_SHARE = 0.3f;
/// Keeps rounding from breaking a text whose room is exactly its own size.
constexpr float SLACK = 0.05f;

constexpr std::u32string_view NEVER_FIRST = U"，。、；：？！）》」』】”’…—·％,.;:?!)]%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘([";

// The first range takes in kana and East Asian punctuation as well, and the second the full-width
// forms.
bool IsChinese(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// Spaces stay with the word before them, so a line never breaks in front of one. A hyphen allows a
// break before a letter but not before a digit, which keeps "10-20" whole.
bool MayBreakBetween(char32_t left, char32_t right) {
    if (right == ' ') return false;
    if (left == ' ') return true;
    if (NEVER_FIRST.find(right) != NEVER_FIRST.npos || NEVER_LAST.find(left) != NEVER_LAST.npos) return false;
    return IsChinese(left) || IsChinese(right) || (left == '-' && right >= 'A');
}

/// Takes as much of `rest` as fits in `width`, and at least one character.
TextLayout::Line TakeLine(std::u32string_view& rest, const TextLayout& layout, float width, bool& splitWord) {
    TextLayout::Line line;
    std::size_t lastBreak = 0;
    // `inkEnd` is where the last character other than a space ends, so that spaces at a break do
    // not count towards the line's width.
    float pen = 0, inkEnd = 0, widthAtBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i];
        if (i > 0) {
            pen += Fonts::Kerning(layout.font, rest[i - 1], character) * layout.size;
            if (MayBreakBetween(rest[i - 1], character)) {
                lastBreak = i;
                widthAtBreak = inkEnd;
            }
        }
        const float end = pen + Fonts::Advance(layout.font, character) * layout.size;
        // A space may hang over the edge. The first character is taken however wide it is, or the
        // callers' loops would never end.
        if (i > 0 && character != ' ' && end > width) {
            splitWord |= lastBreak == 0;
            // Goes back to the last break. With characters 10 wide and room for 35, "ab cd"
            // overflows at "c": the line keeps "ab " with a width of 20, and "cd" remains. Without
            // a break the word is cut here.
            if (lastBreak > 0) line.letters.resize(lastBreak);
            pen = lastBreak > 0 ? widthAtBreak : inkEnd;
            break;
        }
        line.letters.push_back({character, pen});
        pen = end;
        if (character != ' ') inkEnd = end;
    }
    line.width = pen;
    rest.remove_prefix(line.letters.size());
    return line;
}

/// The least width at which the paragraph takes no more lines than it does at `width`, and splits no word.
float BalancedWidth(std::u32string_view paragraph, const TextLayout& layout, float width) {
    constexpr int HALVINGS = 6;
    bool splitWord = false;
    const auto countLines = [&](float room) {
        int count = 0;
        splitWord = false;
        for (std::u32string_view rest = paragraph; !rest.empty(); ++count) TakeLine(rest, layout, room, splitWord);
        return count;
    };
    // An empty paragraph counts 0 lines and an unlimited width gives 1, so the search below only
    // meets a finite width.
    const int lines = countLines(width);
    if (lines < 2) return width;
    float tooNarrow = width / 2;
    for (int i = 0; i < HALVINGS; ++i) {
        // Halves the span between half the width and all of it, six times, which leaves 1/128 of
        // the width: 5 pixels of 640. The count must run first in the test below, since it sets
        // `splitWord`.
        const float middle = (tooNarrow + width) / 2;
        (countLines(middle) > lines || splitWord ? tooNarrow : width) = middle;
    }
    return width;
}

/// Lays the text out at one size, and says whether it fits.
bool TryAtSize(std::u32string_view text, const TextFormat& format, float size, TextLayout& layout) {
    const auto limit = [](float side) { return side > 0 ? side + SLACK : std::numeric_limits<float>::infinity(); };
    layout = {.font = format.font, .size = size, .lineHeight = size * LINE_PITCH * format.lineSpacing};
    bool splitWord = false;
    // Runs once more when `start` equals the size, so that an empty text has one line and "a\n"
    // has two.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        float width = limit(format.wrap ? format.room.x : 0);
        if (format.wrap && format.balance) width = BalancedWidth(paragraph, layout, width);
        do {
            layout.lines.push_back(TakeLine(paragraph, layout, width, splitWord));
        } while (!paragraph.empty());
    }
    const Vec2 extent = layout.Extent();
    // A split word counts as not fitting, so that a text which may shrink does so rather than cut
    // a word.
    return !splitWord && extent.x <= limit(format.room.x) && extent.y <= limit(format.room.y);
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });

    TextLayout layout;
    float share = 1;
    bool fits = false;
    // The last try is kept even when it does not fit; without `shrink` it is also the first.
    while (!(fits = TryAtSize(characters, format, format.size * share, layout)) && format.shrink &&
           share > SMALLEST_SHARE) {
        share *= SHRINK_STEP;
    }
    layout.fits = fits;
    return layout;
}

Vec2 TextLayout::Extent() const {
    // One body and a pitch for each further line: three lines at size 100 and normal spacing take
    // 108 + 2 * 124 = 356.
    Vec2 extent(0, size * LINE_BODY + lineHeight * (static_cast<float>(lines.size()) - 1));
    for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
    return extent;
}

Vec2 TextLayout::LineStart(std::size_t line, const Box& area, Vec2 align) const {
    // An `align.y` of 1 puts the text at the top of the area and 0 at the bottom. The first
    // baseline lies 0.54 + 0.35 = 0.89 of the size below the text's top.
    const float top = area.max.y - (area.Size().y - Extent().y) * (1 - align.y);
    return {area.min.x + (area.Size().x - lines[line].width) * align.x,
            top - size * (LINE_BODY / 2 + BASELINE_BELOW_CENTRE) - lineHeight * static_cast<float>(line)};
}

}  // namespace engine
