#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Text in the widget's rectangle.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    float size = 28;

    /// What it shows.
    const std::string& GetText() const;
    void SetText(std::string value);
    /// Shows the term's translation (the term itself without one), and follows changes of language.
    void SetTerm(std::string value);

    void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
};

}  // namespace engine
