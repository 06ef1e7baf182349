/*
 * Rasterises characters on demand and packs them into shared textures, so that later requests find
 * the same glyph in a map. A request is clamped and its outline rounded to quarter pixels, and
 * these whole numbers form the key. A new key is rasterised, grown and copied to the next free
 * place, on shelves that fill a page from row 0 on. Starting afresh drops the map and the place
 * but keeps the textures, whose pages are then written over.
 */
#include "engine/text/glyph_atlas.h"

#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr std::size_t PAGE_BUDGET = 6;
/// Clear pixels around each glyph, so that filtering never reaches its neighbour.
constexpr int MARGIN = 1;
constexpr int OUTLINE_STEPS_PER_PIXEL = 4;
constexpr float WIDEST_OUTLINE = 24;

class Pages {
public:
    Glyph Get(Font font, char32_t character, int pixelSize, int outlineSteps) {
        // Never within a frame, since glyphs that were handed out may still be waiting to be drawn.
        if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount() && page >= PAGE_BUDGET) StartAfresh();

        // The limits set in GlyphAtlas::Get keep these fields apart: at most 96 outline steps fit
        // in the low 8 bits, and size 256 reaches bit 16, below the font at bit 24.
        const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(font) << 24 |
                                  static_cast<std::uint64_t>(pixelSize) << 8 | outlineSteps;
        const auto [entry, isNew] = glyphs.try_emplace(key);
        if (isNew) {
            const float outline = static_cast<float>(outlineSteps) / OUTLINE_STEPS_PER_PIXEL;
            entry->second = Store(Fonts::Rasterise(font, character, pixelSize).Grown(outline));
        }
        return entry->second;
    }

private:
    void StartAfresh() {
        glyphs.clear();
        page = 0;
        x = y = shelfHeight = 0;
    }

    void MakeRoom(int width, int height) {
        if (x + width > PAGE_SIZE) {
            x = 0;
            y += std::exchange(shelfHeight, 0);
        }
        if (y + height > PAGE_SIZE) {
            // Store has turned away whatever is larger than a page, so an empty page has room for
            // any shape that gets here.
            ++page;
            x = y = shelfHeight = 0;
        }
        if (page == textures.size()) textures.emplace_back(PAGE_SIZE, PAGE_SIZE);
        shelfHeight = std::max(shelfHeight, height);
    }

    Glyph Store(const Coverage& shape) {
        const int width = shape.width + 2 * MARGIN, height = shape.height + 2 * MARGIN;
        if (shape.alpha.empty() || width > PAGE_SIZE || height > PAGE_SIZE) return {};
        // White everywhere, with only the alpha written below, so that filtering at an edge mixes
        // in no other colour.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
        for (int row = -MARGIN, i = 3; row < shape.height + MARGIN; ++row) {
            for (int column = -MARGIN; column < shape.width + MARGIN; ++column, i += 4) {
                const bool isInside = row >= 0 && row < shape.height && column >= 0 && column < shape.width;
                rgba[i] = isInside ? shape.alpha[row * shape.width + column] : 0;
            }
        }

        MakeRoom(width, height);
        textures[page].Write(x, y, width, height, rgba.data());
        // Rows run down from the top, but the box is y up: with top 8 and height 10 it spans -3 to
        // 9, margins included.
        const Vec2 corner(shape.left - MARGIN, shape.top + MARGIN - height);
        const Glyph glyph{.texture = &textures[page],
                          .box = {corner, corner + Vec2(width, height)},
                          .uvMin = Vec2(x, y + height) / Vec2(PAGE_SIZE),
                          .uvMax = Vec2(x + width, y) / Vec2(PAGE_SIZE)};
        x += width;
        return glyph;
    }

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    // A deque, since glyphs point at its textures and adding a page must not move the others.
    std::deque<Texture> textures;
    /// Where the next glyph goes.
    std::size_t page = 0;
    int x = 0, y = 0, shelfHeight = 0;
    std::int64_t frame = 0;
};

}  // namespace

Glyph GlyphAtlas::Get(Font font, char32_t character, int pixelSize, float outline) {
    // Never destroyed, because textures must not outlive the list that they are kept in.
    static auto& pages = *new Pages;
    return pages.Get(font, character, Clamp(pixelSize, 1, LARGEST_SIZE),
                     RoundToInt(Clamp(outline, 0.f, WIDEST_OUTLINE) * OUTLINE_STEPS_PER_PIXEL));
}

}  // namespace engine
