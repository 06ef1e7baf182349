/*
 * Turns the SVG markup of a drawing into a trimmed and padded sprite, using librsvg and cairo. The
 * view is the drawing's box or else what Measure finds; Paint renders it at the drawing's scale,
 * and KeptArea picks the part to keep. Rasterise cuts that part out with its padding and bleeds
 * the colour. The pivot is the origin of the drawing's own coordinates, in texels from the corner
 * of the kept area.
 */
#include "rasteriser.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr int LARGEST_SIDE = 8192;
/// Room around the measured outline, in SVG pixels. Filters paint beyond what can be measured.
constexpr double MARGIN = 8;
constexpr double FILTER_MARGIN = 64;

// Takes over the error and frees it, so the message is copied first. The error may be null, and
// then the fixed text is used.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

// The view box maps `view` onto whatever viewport is rendered. Width and height may scale apart,
// because Paint rounds each of them to whole texels.
Handle Load(const Drawing& drawing, const Box& view) {
    std::ostringstream document;
    document << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
             << "preserveAspectRatio='none' viewBox='" << view.x << ' ' << view.y << ' ' << view.width << ' '
             << view.height << "'>" << drawing.markup << "</svg>";
    const std::string text = document.str();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) Fail(error);
    return handle;
}

/// A box on whole texels that holds all that the drawing paints, with room to spare.
Box Measure(const Drawing& drawing) {
    // Viewport and view box have the same size, so the result is in SVG pixels. The ink may lie
    // outside this square and is still measured.
    const RsvgRectangle viewport{0, 0, 16, 16};
    const Handle handle = Load(drawing, {0, 0, viewport.width, viewport.height});
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error)) Fail(error);
    // The word anywhere in the markup, definitions included, selects the wide margin.
    const double margin = drawing.markup.find("filter") == std::string::npos ? MARGIN : FILTER_MARGIN;
    // At scale 2, 10.3 becomes 20.6 texels, rounds to 21 and gives 10.5. A view on whole texels is
    // painted without being stretched.
    const auto snap = [&](double length) { return std::round(length * drawing.scale) / drawing.scale; };
    return {snap(ink.x - margin), snap(ink.y - margin), snap(ink.width + 2 * margin), snap(ink.height + 2 * margin)};
}

// Cairo stores colours multiplied by their alpha, and a Texel does not. A channel of 64 at alpha
// 128 gives (16320 + 64) / 128 = 128; adding half the alpha rounds to the nearest value.
Texel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return std::uint8_t((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Bitmap Paint(const Drawing& drawing, const Box& view) {
    const double width = std::round(view.width * drawing.scale);
    const double height = std::round(view.height * drawing.scale);
    // Checked while still floating point, so that a huge size never reaches the conversion to int.
    if (width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
        throw std::runtime_error("each side must be 1 to " + std::to_string(LARGEST_SIDE) + " texels long");
    }
    const Handle handle = Load(drawing, view);
    Bitmap picture(static_cast<int>(width), static_cast<int>(height));
    std::vector<std::uint32_t> argb(picture.texels.size());
    // Cairo paints straight into `argb`, which starts out transparent and must outlive the
    // surface. Both cairo objects are released before Fail can throw.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    const bool painted = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!painted) Fail(error);
    for (std::size_t i = 0; i < argb.size(); ++i) picture.texels[i] = Unpremultiply(argb[i]);
    return picture;
}

TexelRect Grown(const TexelRect& area, int border) {
    return {area.x - border, area.y - border, area.width + 2 * border, area.height + 2 * border};
}

// A box is kept whole, even if nothing is painted in it. A sliced drawing is trimmed to the paint
// exactly, so its borders count from the painted edge.
TexelRect KeptArea(const Drawing& drawing, const Bitmap& picture) {
    if (drawing.box) return {0, 0, picture.width, picture.height};
    const TexelRect painted = picture.PaintedArea();
    if (painted.width == 0) throw std::runtime_error("paints nothing");
    // A clear texel all round keeps the outline smooth when the sprite is turned.
    return drawing.slice ? painted : Grown(painted, 1);
}

std::array<int, 4> SliceInTexels(const Drawing& drawing, const TexelRect& area) {
    std::array<int, 4> slice{};
    for (std::size_t side = 0; side < slice.size(); ++side) {
        // A border of 4.5 at scale 2 becomes 9 texels.
        slice[side] = static_cast<int>(std::lround((*drawing.slice)[side] * drawing.scale));
    }
    const auto [left, top, right, bottom] = slice;
    // Borders that just meet are allowed; they leave no middle.
    if (left + right > area.width || top + bottom > area.height) {
        throw std::runtime_error("the borders of data-slice overlap");
    }
    return slice;
}

}  // namespace

Sprite Rasterise(const Drawing& drawing) {
    const Box view = drawing.box ? *drawing.box : Measure(drawing);
    const Bitmap picture = Paint(drawing, view);
    const TexelRect area = KeptArea(drawing, picture);
    // The SVG origin lies at minus the view's corner. With view.x at -20, scale 2 and area.x at 6,
    // pivotX is 40 - 6 = 34. It may fall outside the sprite.
    Sprite sprite{.name = drawing.name,
                  .padded = picture.Cut(Grown(area, PADDING)),
                  .pivotX = -view.x * drawing.scale - area.x,
                  .pivotY = -view.y * drawing.scale - area.y,
                  .scale = drawing.scale,
                  .slice = drawing.slice ? std::optional(SliceInTexels(drawing, area)) : std::nullopt};
    // Comes after the cut, so that the padding receives colour as well.
    sprite.padded.BleedColour();
    return sprite;
}

}  // namespace bake
