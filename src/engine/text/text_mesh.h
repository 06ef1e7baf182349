#pragma once

#include "engine/render/renderer.h"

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

    Box Bounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace engine
