/*
 * Puts a text into the world as a renderer: content fills its fields, and both measuring and
 * drawing first bring the layout up to date. The layout is in pixels, and one shared transform
 * takes it to the world, so that the bounds match what is drawn.
 */
#include "engine/text/text_mesh.h"

#include "engine/content/schema.h"
#include "engine/render/painter.h"
#include "engine/text/shown_text.h"
#include "engine/text/translations.h"

namespace engine {

ENGINE_REGISTER(TextMesh);

void TextMesh::Describe(Schema<TextMesh>& schema) {
    // The outline's keys are read by hand, since a pointer to a member cannot reach inside `look`.
    schema.Extends<Renderer>()
        .Custom("text", [](TextMesh& mesh, const Value& value) { ReadShownText(value, mesh.text); })
        .Term("term", &TextMesh::term)
        .Field("color", &TextMesh::color)
        .Field("size", &TextMesh::size)
        .Above(0)
        .Field("style", &TextMesh::style)
        .Custom("outline", [](TextMesh& mesh, const Value& value) { Read(value, mesh.look.outline); })
        .Custom("outlineColor", [](TextMesh& mesh, const Value& value) { Read(value, mesh.look.outlineColor); });
}

// Looks the term up on every call, so a change of language shows at the next one; the block lays
// out again only if the words differ.
const TextLayout& TextMesh::Arrange() const {
    const Font font = style == Style::BOLD ? Font::HEADING : style == Style::ITALIC ? Font::ITALIC : Font::BODY;
    return block.Arrange(text.empty() && !term.empty() ? Translations::GetOrTerm(term) : text,
                         {.font = font, .size = size});
}

Affine TextMesh::PixelsToWorld() const {
    return DrawnLocalToWorld() * Affine::From(Vec2(0), 0, Vec2(1 / PIXELS_PER_UNIT));
}

Box TextMesh::Bounds() const {
    // The outline adds its width on both sides.
    return PixelsToWorld() * Box::Around(Vec2(0), Arrange().Extent() + 2 * look.outline);
}

void TextMesh::Draw(Painter& painter) {
    // The block paints what was last arranged. The empty area and the shares of a half centre the
    // text on the origin.
    Arrange();
    block.Draw(painter, painter.WorldToScreen() * PixelsToWorld(), {}, Vec2(0.5f), color, look);
}

}  // namespace engine
