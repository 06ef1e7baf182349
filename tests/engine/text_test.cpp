/*
 * Checks UTF-8 decoding and how text is broken into lines, balanced, shrunk and kerned. Room is
 * given as the width of a sample text measured in the same font, so the expected lines do not
 * depend on exact letter widths.
 */
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// Rebuilds the lines from the placed letters, so a space at a break shows up at the end of its
// line.
Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const auto& line : layout.lines) {
        std::u32string characters;
        for (const auto& letter : line.letters) characters += letter.character;
        lines.push_back(EncodeUtf8(characters));
    }
    return lines;
}

float WidthOf(std::string_view text, Font font = Font::BODY) {
    return TextLayout::Of(text, {.font = font}).Extent().x;
}

TEST(Utf8, MalformedBytesAreReplacedAndTheRestSurvives) {
    // A broken sequence becomes one replacement mark and the byte after it survives. Overlong
    // forms, surrogates and values beyond Unicode count as one mistake for the whole sequence,
    // while stray bytes count singly.
    const std::pair<std::string, std::string> cases[] = {
        {"aé国😀", "aé国😀"},
        {"a\xE5\x9B", "a\uFFFD"},
        {"\xE5z", "\uFFFDz"},
        {"\x80\xFF", "\uFFFD\uFFFD"},
        {"\xC0\xAF", "\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD"},
        {"\xF7\xBF\xBF\xBF", "\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(EncodeUtf8(DecodeUtf8(bytes)), expected);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // Words stay whole unless one is wider than the room. Chinese may break between characters,
    // but a full stop may not begin a line nor an opening bracket end one, so a neighbour moves
    // along; digits stay together.
    const struct {
        std::string text, widest;
        Lines expected;
    } cases[] = {
        {"hold the line now", "hold the li", {"hold the ", "line now"}},
        {"one\n\ntwo", "one two", {"one", "", "two"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"保卫雕像直到", "保卫雕像", {"保卫雕像", "直到"}},
        {"保卫雕像。日落", "保卫雕像", {"保卫雕", "像。日落"}},
        {"保卫雕（像）", "保卫雕像", {"保卫雕", "（像）"}},
        {"获得1500金", "获得15", {"获得", "1500", "金"}},
    };
    for (const auto& [text, widest, expected] : cases) {
        EXPECT_EQ(LinesOf(TextLayout::Of(text, {.room = {WidthOf(widest), 0}, .wrap = true})), expected);
    }
}

TEST(TextLayout, BalancingLeavesNoWordAloneAndAddsNoLine) {
    const auto balanced = [](std::string_view text, std::string_view widest) {
        return LinesOf(TextLayout::Of(text, {.room = {WidthOf(widest), 0}, .wrap = true, .balance = true}));
    };
    // Filling the first line would leave "now" alone, though "line" fits there too. In the last
    // case the only break leaves "a" by itself, and balancing must accept that.
    EXPECT_EQ(balanced("hold the line now", "hold the line "), (Lines{"hold the ", "line now"}));
    EXPECT_EQ(balanced("保卫雕像直到", "保卫雕像直"), (Lines{"保卫雕", "像直到"}));
    EXPECT_EQ(balanced("Achievements a", "Achievements"), (Lines{"Achievements ", "a"}));
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
    // The word needs 1 / 0.7 of the width, so it must shrink and not be split. Filling over nine
    // tenths of the room shows that it shrank no further than needed.
    const Vec2 room(WidthOf("Achievements") * 0.7f, 200);
    const TextLayout layout = TextLayout::Of("Achievements", {.room = room, .wrap = true, .shrink = true});
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_LE(layout.Extent().x, room.x);
    EXPECT_GT(layout.Extent().x, room.x * 0.9f);
    EXPECT_EQ(TextLayout::Of("OK", {.room = room, .wrap = true, .shrink = true}).size, TextFormat{}.size);
}

TEST(TextLayout, KernsPairs) {
    for (const Font font : {Font::BODY, Font::HEADING}) {
        // The margin of 0.5 keeps a mere rounding difference from passing as kerning.
        EXPECT_LT(WidthOf("AV", font), WidthOf("A", font) + WidthOf("V", font) - 0.5f) << EnumName(font);
    }
}

}  // namespace
