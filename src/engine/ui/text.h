#pragma once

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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Fit fit = Fit::NONE;
    std::string term;
    /// With a term, its translation into `language`.
    mutable std::string text, language;
    TextBlock block;
};

}  // namespace engine
