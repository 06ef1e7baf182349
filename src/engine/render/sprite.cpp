/*
 * Finds sprites by names made of a sheet and a sprite, and loads a sheet's JSON index when the
 * sheet is first asked for. `Find` and `InSheet` both go through `GetSheet`, which keeps every
 * sheet until the program ends, so the pointers they return stay valid. `LoadSheet` makes a
 * texture for each page, and `ReadSprite` turns pixel rectangles into texture coordinates and a
 * box around the pivot.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/value.h"
#include "engine/core/paths.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Sheet {
    // A list, because the sprites point to these textures, which must not move when another page
    // is added.
    std::list<Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

/// From the file's header, so that the pixels can stay on disk until they are drawn.
Vec2 PngSize(const std::filesystem::path& file) {
    // In a PNG, the signature and the head of the first chunk take 8 bytes each; the width and
    // then the height follow, in 4 bytes each.
    constexpr int SIZE_OFFSET = 16;
    unsigned char header[SIZE_OFFSET + 8];
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header)) {
        throw ContentError(file.string() + ": the picture cannot be read");
    }
    // The number is big-endian and only its lower two bytes are read, which holds for sides up to
    // 65535: the bytes 0, 0, 4, 0 give 1024.
    const auto side = [&header](int at) { return header[at + 2] << 8 | header[at + 3]; };
    return {side(SIZE_OFFSET), side(SIZE_OFFSET + 4)};
}

Sprite ReadSprite(const nlohmann::json& entry, Texture& page, Vec2 pageSize) {
    const auto pair = [](const nlohmann::json& list, int x, int y) {
        return Vec2(float(list.at(x)), float(list.at(y)));
    };
    const Vec2 corner = pair(entry.at("rect"), 0, 1);
    const Vec2 size = pair(entry.at("rect"), 2, 3);
    const Vec2 pivot = pair(entry.at("pivot"), 0, 1);
    const float scale = entry.at("scale");

    Sprite sprite;
    sprite.texture = &page;
    // The rectangle starts at its top left, while `uvMin` is the bottom left. On a page 100 high,
    // a rectangle at y 10 with height 30 has v from 0.4 at the bottom to 0.1 at the top.
    sprite.uvMin = Vec2(corner.x, corner.y + size.y) / pageSize;
    sprite.uvMax = Vec2(corner.x + size.x, corner.y) / pageSize;
    // The pivot becomes the origin, and y turns upward. A size of (40, 30) with the pivot at (10,
    // 30) and a scale of 1 gives a box from (-10, 0) to (30, 30).
    sprite.box = {Vec2(-pivot.x, pivot.y - size.y) / scale, Vec2(size.x - pivot.x, pivot.y) / scale};
    if (entry.contains("slice")) {
        // The list runs left, top, right, bottom, so the lower left border takes entries 0 and 3.
        sprite.borderMin = pair(entry["slice"], 0, 3) / scale;
        sprite.borderMax = pair(entry["slice"], 2, 1) / scale;
    }
    return sprite;
}

void LoadSheet(const std::string& name, Sheet& sheet) {
    const std::filesystem::path file = Paths::baked / "art" / (name + ".json");
    std::ifstream stream(file);
    // A missing index leaves the sheet empty, so its sprites are simply not found; a malformed one
    // throws.
    if (!stream) return;
    // What a battle draws by the hundred, one over another.
    const bool isCrowded = name.starts_with("figures/") || name.starts_with("effects/");
    try {
        const auto index = nlohmann::json::parse(stream);
        std::vector<std::pair<Texture*, Vec2>> pages;
        for (const auto& page : index.at("pages")) {
            const std::filesystem::path picture = file.parent_path() / page.get<std::string>();
            // The order must be kept, since sprites name their page by its index.
            pages.emplace_back(&sheet.pages.emplace_back(picture, isCrowded), PngSize(picture));
        }
        for (const auto& [group, entry] : index.at("sprites").items()) {
            const auto& [texture, size] = pages.at(entry.at("page"));
            Sprite& sprite = sheet.sprites[group] = ReadSprite(entry, *texture, size);
            sprite.name = name + "/" + group;
        }
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file.string() + ": " + error.what());
    }
}

const Sheet& GetSheet(std::string_view name) {
    // Never destroyed, and a map does not move its entries as it grows, so pointers into the
    // sheets hold.
    static auto& sheets = *new std::map<std::string, Sheet, std::less<>>;
    auto found = sheets.find(name);
    if (found == sheets.end()) {
        // Entered before loading, so a sheet without a file is remembered as empty and not looked
        // for again.
        found = sheets.try_emplace(std::string(name)).first;
        LoadSheet(found->first, found->second);
    }
    return found->second;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    // Splits at the last slash, because a sheet's name may contain slashes: "effects/fire/spark"
    // is the sprite "spark" in the sheet "effects/fire".
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos) return nullptr;
    const auto& sprites = GetSheet(name.substr(0, slash)).sprites;
    const auto found = sprites.find(name.substr(slash + 1));
    return found == sprites.end() ? nullptr : &found->second;
}

std::vector<const Sprite*> Sprite::InSheet(std::string_view sheet) {
    std::vector<const Sprite*> sprites;
    // The map is sorted, so the sprites come in the order of their names.
    for (const auto& [name, sprite] : GetSheet(sheet).sprites) sprites.push_back(&sprite);
    return sprites;
}

}  // namespace engine
