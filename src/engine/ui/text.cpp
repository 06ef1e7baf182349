/*
 * Shows a literal text, or the translation of a term, in a widget's rectangle. FormatIn turns the
 * settings and a room into a format; Lines lays the current text out with it, and Draw and FitRect
 * both use those lines. The content checks use the same format with the room from CheckedLayout,
 * for each language in turn, so they follow the same rules as the text on screen.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>

#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/render/painter.h"
#include "engine/text/shown_text.h"
#include "engine/text/translations.h"
#include "engine/ui/checked_layout.h"
#include "engine/ui/running.h"

namespace engine {

ENGINE_REGISTER(Text);

namespace {

/// Around the end of the baseline, as shares of the text's size.
constexpr Box CARET{{0.04f, -0.16f}, {0.12f, 0.86f}};

template <auto Member>
void ReadLook(Text& text, const Value& value) {
    Read(value, text.look.*Member);
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>()
        .Custom("term",
                [](Text& label, const Value& value) {
                    Read(value, label.term);
                    if (!label.term.empty()) Problems::CheckTerms(value);
                })
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Above(0)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Custom("gradient", ReadLook<&TextLook::gradient>)
        .Custom("outline", ReadLook<&TextLook::outline>)
        .Custom("outlineColor", ReadLook<&TextLook::outlineColor>)
        .Custom("shadow", ReadLook<&TextLook::shadow>)
        .Custom("shadowColor", ReadLook<&TextLook::shadowColor>)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("fit", &Text::fit);
}

const std::string& Text::GetText() const {
    // Looked up only when the language differs from the cached one; the cache is mutable so that a
    // const method can refresh it.
    if (!term.empty() && language != Translations::Language()) {
        language = Translations::Language();
        text = Translations::GetOrTerm(term);
    }
    return text;
}

void Text::SetText(std::string value) {
    // Otherwise the next change of language would put a translation over the value.
    term.clear();
    text = std::move(value);
}

void Text::SetTerm(std::string value) {
    term = std::move(value);
    text.clear();
    // Makes the next GetText look the term up, even in an unchanged language.
    language.clear();
}

TextFormat Text::FormatIn(Vec2 room) const {
    // The side that follows the text gets 0, no limit, so that the text does not shrink to the
    // rectangle it is about to size. The comparison is the axis: 1 for HEIGHT, 0 for WIDTH.
    if (fit != Fit::NONE) room[fit == Fit::HEIGHT] = 0;
    return {font, size, lineSpacing, room, wrap, /*shrink=*/true, align == Align::CENTER};
}

const TextLayout& Text::Lines() {
    return block.Arrange(GetText(), FormatIn(GetObject().LocalRect().Size()));
}

void Text::FitRect() {
    Object& widget = GetObject();
    if (fit == Fit::NONE || !widget.rect) return;
    const int axis = fit == Fit::HEIGHT;
    // A height of 40 for a text that needs 60 gains 20. The layout ignores this side, so a second
    // call adds nothing.
    widget.rect->sizeDelta[axis] += Lines().Extent()[axis] - widget.LocalRect().Size()[axis];
}

void Text::Draw(Painter& painter, const Affine& toScreen, Color tint) {
    const TextLayout& layout = Lines();
    const Box area = GetObject().LocalRect();
    // Turns 0, 1, 2 into 0, 0.5, 1, so the order of both enums matters.
    const Vec2 shares = Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.f;
    block.Draw(painter, toScreen, area, shares, tint, look);
    if (!showsCaret) return;
    const Vec2 end = layout.LineStart(layout.lines.size() - 1, area, shares) + Vec2(layout.lines.back().width, 0);
    // Scaled by the size drawn, not the size asked for: at 50 the bar runs from 2 to 6 past the
    // text's end.
    painter.Quad(nullptr, CARET, Vec2(0), Vec2(1), toScreen * Affine::From(end, 0, Vec2(layout.size)), tint);
}

TextLayout Text::LayOut(std::string_view shown) const {
    return TextLayout::Of(shown, FormatIn(CheckedLayout::SizeOf(GetObject())));
}

void Text::CheckTerm(Problems& problems, std::string_view shownTerm) const {
    CheckTexts(problems, fmt::format("\"{}\"", shownTerm),
               [shownTerm](std::string_view code) { return Translations::GetIn(code, shownTerm); });
}

void Text::CheckTexts(Problems& problems, std::string_view what,
                      const std::function<std::string(std::string_view code)>& textIn) const {
    const Vec2 room = CheckedLayout::SizeOf(GetObject());
    for (const std::string_view code : Translations::LanguageCodes()) {
        const std::string shown = textIn(code);
        if (shown.empty()) continue;
        const TextLayout layout = LayOut(shown);
        // A text may shrink to fit, but not so far that it can no longer be read.
        const float smallest = std::min(size, SMALLEST_READABLE_SIZE);
        // `smallest` is never above the text's own size, so one set at 10 passes at 10. Anything
        // smaller, or a text that does not fit at all, is noted below.
        if (layout.fits && layout.size >= smallest) continue;
        if (layout.fits) {
            problems.Add(Problem{
                .kind = ProblemKind::NOT_FITTING,
                .detail = fmt::format("the {} text of {} fits ", Translations::LanguageName(code), what),
                .named = {{GetObject().Path(),
                           fmt::format(" ({:.0f}x{:.0f}) only at size {:.0f}, and below {:.0f} it cannot be read",
                                       room.x, room.y, layout.size, smallest)}}});
            continue;
        }
        const Vec2 needs = layout.Extent();
        // The extent is within the room and yet the layout does not fit, so the blame goes to a
        // single word; a side of 0 has no limit.
        const bool isWordTooLong = (room.x <= 0 || needs.x <= room.x) && (room.y <= 0 || needs.y <= room.y);
        const std::string shrunk = layout.size < size ? fmt::format(" even at size {:.0f}", layout.size) : "";
        problems.Add(
            Problem{.kind = ProblemKind::NOT_FITTING,
                    .detail = fmt::format("the {} text of {} does not fit ", Translations::LanguageName(code), what),
                    .named = {{GetObject().Path(),
                               fmt::format(" ({:.0f}x{:.0f}){}: {}", room.x, room.y, shrunk,
                                           isWordTooLong ? "a word is wider than the line"
                                                         : fmt::format("it needs {:.0f}x{:.0f}", needs.x, needs.y))}}});
    }
}

void Text::Check(Problems& problems) const {
    if (!term.empty()) return CheckTerm(problems, term);
    // A term, when there is one, is shown in place of the text.
    if (const std::string problem = LiteralTextProblem(text); !problem.empty()) problems.Add("text: " + problem);
}

void Text::OnEnable() {
    // FitRect has work only for these. `fit` must stay the same until OnDisable, or the pointer
    // would be left in the list.
    if (fit != Fit::NONE) Running<Text>().push_back(this);
}

void Text::OnDisable() {
    if (fit != Fit::NONE) std::erase(Running<Text>(), this);
}

}  // namespace engine
