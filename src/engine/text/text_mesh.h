#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A line of text in the world, centred on its object.
class TextMesh : public Renderer {
public:
    ENGINE_MEMBER_ENUM(Style, NORMAL, BOLD, ITALIC);

    static void Describe(Schema<TextMesh>& schema);

    std::string text;
    Color color;
    /// In layout pixels.
    float size = 28;
    Style style = Style::NORMAL;
    TextLook look{.outline = 2};

    Box Bounds() const override;
    void Draw(Painter& painter) override;

private:
    const TextLayout& Arrange() const;
    Affine PixelsToWorld() const;

    /// Translated and shown while `text` is empty.
    std::string term;
    mutable TextBlock block;
};

}  // namespace engine
