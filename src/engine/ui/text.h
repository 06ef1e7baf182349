#pragma once

#include <functional>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text in the widget's rectangle.
class Text : public Graphic {
public:
    ENGINE_MEMBER_ENUM(Align, LEFT, CENTER, RIGHT);
    ENGINE_MEMBER_ENUM(VerticalAlign, BOTTOM, MIDDLE, TOP);
    /// The side of the rectangle that follows the text.
    ENGINE_MEMBER_ENUM(Fit, NONE, WIDTH, HEIGHT);

    /// The content check holds a text that shrinks to fit to this size at least, in pixels of the 720-high layout.
    static constexpr float SMALLEST_READABLE_SIZE = 12;

    static void Describe(Schema<Text>& schema);

    float size = 28;
    Font font = Font::BODY;
    Align align = Align::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    TextLook look;
    bool wrap = true;
    float lineSpacing = 1;
    /// Draws a bar after the last letter.
    bool showsCaret = false;

    /// What it shows.
    const std::string& GetText() const;
    void SetText(std::string value);
    /// Shows the term's translation (the term itself without one), and follows changes of language.
    void SetTerm(std::string value);

    /// The lines as they are drawn.
    const TextLayout& Lines();
    /// Sizes the rectangle as `fit` asks.
    void FitRect();

    void Draw(Painter& painter, const Affine& toScreen, Color tint) override;

    /// For the content check: `shown` laid out as it would be here, on the narrowest screen.
    TextLayout LayOut(std::string_view shown) const;
    /// Notes each language in which the term's text does not fit here, naming the term, the language and this widget.
    void CheckTerm(Problems& problems, std::string_view term) const;
    /// The same for a text that the code makes, in each language, from terms: `what` names it in the problem.
    void CheckTexts(Problems& problems, std::string_view what,
                    const std::function<std::string(std::string_view code)>& textIn) const;
    /// Its own term's text, in each language; without a term, the text that content gives it to show as it is.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextFormat FormatIn(Vec2 room) const;

    Fit fit = Fit::NONE;
    std::string term;
    /// With a term, its translation into `language`.
    mutable std::string text, language;
    TextBlock block;
};

}  // namespace engine
