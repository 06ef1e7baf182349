#include "engine/ui/text.h"

#include "engine/content/schema.h"
#include "engine/render/painter.h"
#include "engine/text/translations.h"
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
    if (!term.empty() && language != Translations::Language()) {
        language = Translations::Language();
        text = Translations::GetOrTerm(term);
    }
    return text;
}

void Text::SetText(std::string value) {
    term.clear();
    text = std::move(value);
}

void Text::SetTerm(std::string value) {
    term = std::move(value);
    text.clear();
    language.clear();
}

const TextLayout& Text::Lines() {
    Vec2 room = GetObject().LocalRect().Size();
    if (fit != Fit::NONE) room[fit == Fit::HEIGHT] = 0;
    return block.Arrange(GetText(), {font, size, lineSpacing, room, wrap, /*shrink=*/true, align == Align::CENTER});
}

void Text::FitRect() {
    Object& widget = GetObject();
    if (fit == Fit::NONE || !widget.rect) return;
    const int axis = fit == Fit::HEIGHT;
    widget.rect->sizeDelta[axis] += Lines().Extent()[axis] - widget.LocalRect().Size()[axis];
}

void Text::Draw(Painter& painter, const Affine& toScreen, Color tint) {
    const TextLayout& layout = Lines();
    const Box area = GetObject().LocalRect();
    const Vec2 shares = Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.f;
    block.Draw(painter, toScreen, area, shares, tint, look);
    if (!showsCaret) return;
    const Vec2 end = layout.LineStart(layout.lines.size() - 1, area, shares) + Vec2(layout.lines.back().width, 0);
    painter.Quad(nullptr, CARET, Vec2(0), Vec2(1), toScreen * Affine::From(end, 0, Vec2(layout.size)), tint);
}

void Text::OnEnable() {
    if (fit != Fit::NONE) Running<Text>().push_back(this);
}

void Text::OnDisable() {
    if (fit != Fit::NONE) std::erase(Running<Text>(), this);
}

}  // namespace engine
