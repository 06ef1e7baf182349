/*
 * Packs the sprites' padded bitmaps page by page, writes each page as a PNG and finishes with a
 * JSON index that gives each sprite's page, rectangle, pivot and scale, and its slice if it has
 * one. WriteAtlas keeps a list of rectangles that still wait for a place. NextPage chooses the
 * size of one page by trying layouts through Pack, and whatever finds no room waits for the next
 * round. A rectangle's id is the position of its sprite in the input, which leads from a placed
 * rectangle back to its bitmap.
 */
#include "atlas.h"

#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int PAGE_SIDE = 2048;
constexpr int WIDTH_STEP = 64;
/// Trying every PNG row filter takes several times as long and saves little on flat colour.
constexpr int PNG_FILTER_SUB = 1;

/// One attempt at a page: the rectangles that found room, those that did not, and the size used.
struct Layout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> left;
    int width = 0;
    int height = 0;
};

// Takes the rectangles by value, because stb_rect_pack writes positions into them and NextPage
// packs the same list several times. With one node per column of width the packer never has to
// round widths.
Layout Pack(std::vector<stbrp_rect> rects, int width, int height) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    Layout layout;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? layout.placed : layout.left).push_back(rect);
        if (!rect.was_packed) continue;
        layout.width = std::max<int>(layout.width, rect.x + rect.w);
        layout.height = std::max<int>(layout.height, rect.y + rect.h);
    }
    return layout;
}

/// The smallest page that holds all the rectangles, or a full one when none does.
Layout NextPage(const std::vector<stbrp_rect>& rects) {
    // A sprite larger than a page stretches that page: one 3000 texels wide gets a page at least
    // that wide. So at least one rectangle finds room in each round, without which the loop in
    // WriteAtlas would not end.
    int maxWidth = PAGE_SIDE, maxHeight = PAGE_SIDE;
    for (const stbrp_rect& rect : rects) {
        maxWidth = std::max<int>(maxWidth, rect.w);
        maxHeight = std::max<int>(maxHeight, rect.h);
    }
    Layout best = Pack(rects, maxWidth, maxHeight);
    // Tries 1984, 1920 and so on, but only if the full width held everything, and stops at the
    // first width that leaves something out. The areas are compared by the size used, because a
    // narrower page may come out taller and be no smaller.
    for (int width = maxWidth - WIDTH_STEP; width > 0 && best.left.empty(); width -= WIDTH_STEP) {
        Layout layout = Pack(rects, width, maxHeight);
        if (!layout.left.empty()) break;
        if (layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    return best;
}

/// A whole number is written without a fraction.
Json Number(double value) {
    // 12.0000001 becomes 12, while 12.5 stays as it is.
    return std::abs(value - std::round(value)) < 1e-6 ? Json(std::lround(value)) : Json(value);
}

// The listed rectangle leaves out the padding: a place at x 100 is written as 102, with the
// sprite's inner width.
Json Entry(const Sprite& sprite, std::size_t page, const stbrp_rect& place) {
    Json entry = {{"page", page},
                  {"rect", {place.x + PADDING, place.y + PADDING, sprite.Width(), sprite.Height()}},
                  {"pivot", {Number(sprite.pivotX), Number(sprite.pivotY)}},
                  {"scale", Number(sprite.scale)}};
    if (sprite.slice) entry["slice"] = *sprite.slice;
    return entry;
}

void WritePng(const Bitmap& page, const std::filesystem::path& file) {
    stbi_write_force_png_filter = PNG_FILTER_SUB;
    // A Texel is four bytes, which also makes its size the number of channels. The last 0 means
    // that rows follow each other without a gap.
    if (!stbi_write_png(file.c_str(), page.width, page.height, sizeof(Texel), page.texels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void WriteAtlas(const std::vector<Sprite>& sprites, const std::filesystem::path& index) {
    // A bare file name has an empty parent path; made absolute, it leads to the working directory.
    std::filesystem::create_directories(std::filesystem::absolute(index).parent_path());
    std::vector<stbrp_rect> waiting(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        waiting[i].id = static_cast<int>(i);
        waiting[i].w = sprites[i].padded.width;
        waiting[i].h = sprites[i].padded.height;
    }

    Json pages = Json::array(), entries = Json::object();
    while (!waiting.empty()) {
        const Layout layout = NextPage(waiting);
        Bitmap page(layout.width, layout.height);
        for (const stbrp_rect& place : layout.placed) {
            const Sprite& sprite = sprites[place.id];
            page.Paste(sprite.padded, place.x, place.y);
            entries[sprite.name] = Entry(sprite, pages.size(), place);
        }
        // For atlas.json the pages are atlas.0.png, atlas.1.png and so on. The name is added to
        // the list only afterwards, so the count is still this page's own number, as in its
        // entries.
        const std::string name = index.stem().string() + '.' + std::to_string(pages.size()) + ".png";
        WritePng(page, index.parent_path() / name);
        pages.push_back(name);
        waiting = layout.left;
    }

    // Last, because the build takes the index as the sign that the sheet is baked.
    std::ofstream file(index);
    // The flush in std::endl lets the check below notice a write that failed late.
    file << Json{{"pages", pages}, {"sprites", entries}} << std::endl;
    if (!file) throw std::runtime_error("cannot write " + index.string());
}

}  // namespace bake
