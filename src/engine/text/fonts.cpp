/*
 * Measures letters and turns them into coverage masks with SDL_ttf. A font and a character first
 * go through SourceOf, which picks a Face from the family or the Chinese fallback and remembers
 * the choice; the Face then measures at one fixed size or draws at the requested one. Fallback
 * letters can be thickened with Coverage::Grown. A check over the text content reports characters
 * that some font cannot show. Faces and their caches live in static tables without a lock.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/truetype/";
/// Measuring at one large size makes a text break at the same places in every window.
constexpr int MEASURING_SIZE = 512;

/// One font file.
class Face {
public:
    /// Faces stay open until the program ends.
    static Face& Open(const std::string& file) {
        // Never destroyed, so faces outlive other statics. A map keeps references to its entries
        // valid as more are added.
        static auto& faces = *new std::map<std::string, Face>;
        return faces.try_emplace(file, file).first->second;
    }

    // A face that fails to open stays in the map, so the error is logged once, and later calls get
    // zero widths and empty masks.
    explicit Face(const std::string& file) {
        if (!TTF_WasInit()) TTF_Init();
        const std::string path = std::string(FONT_FOLDER) + file;
        measuring = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
        // A second handle, so that drawing at changing sizes does not disturb the measurements.
        drawing = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
        if (!IsOpen()) {
            Log::Error("The font {} cannot be opened: {}", path, TTF_GetError());
            return;
        }
        TTF_SetFontHinting(measuring, TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing, TTF_HINTING_LIGHT);
    }

    bool Has(char32_t character) const { return IsOpen() && TTF_GlyphIsProvided32(measuring, character); }

    // In shares of the font size: an advance of 256 at size 512 gives 0.5. Each character is
    // measured once and then cached.
    float Advance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character, 0);
        if (isNew && IsOpen()) {
            TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        }
        return static_cast<float>(entry->second) / MEASURING_SIZE;
    }

    // Takes the width of the pair less the two single widths, and adds the empty width back
    // because the bars were subtracted once too often. With bars of 100, letters of 300 and 280
    // and a barred pair 740 wide, 740 - 500 - 480 + 200 gives -40, or about -0.08 of the size.
    float Kerning(char32_t left, char32_t right) {
        const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right, 0);
        // Measured, because the direct query misses the tables that newer fonts keep their pairs in.
        if (isNew && IsOpen()) entry->second = Width({left, right}) - Width({left}) - Width({right}) + Width({});
        return static_cast<float>(entry->second) / MEASURING_SIZE;
    }

    Coverage Rasterise(char32_t character, int pixelSize) {
        if (!IsOpen()) return {};
        if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawing, pixelSize);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(drawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};

        Coverage coverage = Trimmed(*surface);
        coverage.left += std::min(minX, 0);
        // Trimmed counts from the surface's top row; adding the ascent makes it count from the
        // baseline. With an ascent of 20 and a first inked row of 3, top is 17.
        coverage.top += std::max(maxY, TTF_FontAscent(drawing));
        return coverage;
    }

private:
    bool IsOpen() const { return measuring && drawing; }

    /// Between bars, so that overhanging letters do not count.
    int Width(const std::u32string& characters) const {
        int width = 0;
        TTF_SizeUTF8(measuring, EncodeUtf8(U'|' + characters + U'|').c_str(), &width, nullptr);
        return width;
    }

    static Coverage Trimmed(const SDL_Surface& surface) {
        const auto alphaAt = [&surface](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
            return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
        };
        // Starts inside out, so the first inked pixel sets all four edges, and right stays -1 on a
        // blank surface.
        int left = surface.w, right = -1, top = surface.h, bottom = -1;
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (!alphaAt(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
        if (right < 0) return {};
        Coverage coverage{.width = right - left + 1, .height = bottom - top + 1, .left = left, .top = -top};
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) coverage.alpha.push_back(alphaAt(x, y));
        }
        return coverage;
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    int drawingSize = MEASURING_SIZE;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint64_t, int> kernings;
};

struct Family {
    const char* letters;
    /// Vollkorn's own digits are lower-case, so that its 10 reads as "1o".
    const char* digits;
    /// The Chinese font has one weight; it is thickened by this share of the size to match.
    float fallbackWeight;
};

/// In the order of `Font`.
constexpr Family FAMILIES[] = {
    {"lato/Lato-Bold.ttf", "lato/Lato-Bold.ttf", 0.008f},
    {"lato/Lato-Regular.ttf", "lato/Lato-Regular.ttf", 0},
    {"lato/Lato-BoldItalic.ttf", "lato/Lato-BoldItalic.ttf", 0.008f},
    {"vollkorn/Vollkorn-ExtraBold.ttf", "lato/Lato-Black.ttf", 0.018f},
    {"vollkorn/Vollkorn-Bold.ttf", "lato/Lato-Bold.ttf", 0.012f},
};

Face& Fallback() {
    static Face& face = Face::Open("wqy/wqy-microhei.ttc");
    return face;
}

struct Source {
    Face* face = nullptr;
    bool isFallback = false;
};

// Digits may come from another file than letters. If the fallback lacks the character as well, it
// is still returned, so face is never null and Fonts::Has answers false.
Source SourceOf(Font font, char32_t character) {
    static std::unordered_map<char32_t, Source> sources[std::size(FAMILIES)];
    Source& source = sources[static_cast<int>(font)][character];
    if (!source.face) {
        const Family& family = FAMILIES[static_cast<int>(font)];
        Face& own = Face::Open(character >= '0' && character <= '9' ? family.digits : family.letters);
        source = own.Has(character) ? Source{&own, false} : Source{&Fallback(), true};
    }
    return source;
}

void CheckGlyphs(Problems& problems) {
    for (const std::string& topic : ListContent("text")) {
        std::u32string used;
        ReadContentFile("text/" + topic + ".json", [&used](const Value& terms) {
            terms.ForEachMember([&used](const std::string& term, const Value& texts) {
                // Without an English text the term itself counts as shown.
                if (!texts.Find("en")) used += DecodeUtf8(term);
                texts.ForEachMember(
                    [&used](const std::string&, const Value& text) { used += DecodeUtf8(text.As<std::string>()); });
            });
        });
        for (const char32_t character : std::set<char32_t>(used.begin(), used.end())) {
            const auto hasIt = [character](Font font) { return Fonts::Has(font, character); };
            if (character == '\n' || std::ranges::all_of(EnumValues<Font>(), hasIt)) continue;
            problems.Add(fmt::format("text/{}.json: not every font can show \"{}\" (U+{:04X})", topic,
                                     EncodeUtf8({&character, 1}), static_cast<std::uint32_t>(character)));
        }
    }
}

// Nothing reads the value; initialising it registers the check at startup.
[[maybe_unused]] const bool isCheckAdded = Problems::AddCheck(CheckGlyphs);

}  // namespace

Coverage Coverage::Grown(float radius) const {
    if (radius <= 0 || alpha.empty()) return *this;
    // Whole pixels added on each side: a radius of 1.5 gives a reach of 2, and a 10 by 12 mask
    // becomes 14 by 16.
    const int reach = static_cast<int>(std::ceil(radius));
    Coverage grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    grown.alpha.resize(static_cast<std::size_t>(grown.width) * grown.height);

    // A pixel's coverage says how far past its centre the edge lies, so this keeps the edge smooth.
    std::vector<int> gains;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // For a radius of 1.5 this is 382 at the centre, 127 one pixel away and -127 two
            // pixels away, so a full pixel of 255 leaves 128 there.
            gains.push_back(static_cast<int>(255 * (radius - std::hypot(dx, dy))));
        }
    }
    const int span = 2 * reach + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = alpha[y * width + x];
            if (!covered) continue;
            for (int dy = 0; dy < span; ++dy) {
                // The window starts at x and y without subtracting the reach, as the grown mask is
                // already shifted by it.
                std::uint8_t* row = &grown.alpha[(y + dy) * grown.width + x];
                for (int dx = 0; dx < span; ++dx) {
                    // The lower bound is what the pixel already has, so overlapping spreads keep
                    // the larger value.
                    row[dx] = static_cast<std::uint8_t>(Clamp<int>(covered + gains[dy * span + dx], row[dx], 255));
                }
            }
        }
    }
    return grown;
}

bool Fonts::Has(Font font, char32_t character) {
    return SourceOf(font, character).face->Has(character);
}

float Fonts::Advance(Font font, char32_t character) {
    return SourceOf(font, character).face->Advance(character);
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
    const Source source = SourceOf(font, left);
    // Kerning needs both letters in one file; a Vollkorn letter beside a Lato digit gets none, and
    // neither does a fallback letter.
    return source.isFallback || source.face != SourceOf(font, right).face ? 0 : source.face->Kerning(left, right);
}

Coverage Fonts::Rasterise(Font font, char32_t character, int pixelSize) {
    const Source source = SourceOf(font, character);
    const float weight = source.isFallback ? FAMILIES[static_cast<int>(font)].fallbackWeight : 0;
    // Own letters have weight 0 and pass unchanged. A fallback letter of the fourth family at 50
    // pixels grows by 0.018 * 50 = 0.9 pixels.
    return source.face->Rasterise(character, pixelSize).Grown(weight * static_cast<float>(pixelSize));
}

}  // namespace engine
