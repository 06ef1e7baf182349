#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels to draw from. They reach the graphics device when first drawn, so an undrawn run never loads them.
class Texture {
public:
    /// Where the pixels are on the device.
    struct Place {
        /// None when the file cannot be read.
        std::shared_ptr<SDL_Texture> page;
        Vec2 uvOffset{0}, uvScale{1};
    };

    /// A page of an atlas. Those that `share` go side by side on one page of the device while there is room, so that
    /// drawing from them by turns does not break the batch.
    Texture(std::filesystem::path pngFile, bool share);
    /// A transparent white page that code fills, such as a page of glyphs.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Writes a block of RGBA pixels (straight alpha, rows from the top) into a page that code fills.
    void Write(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rgba);

    const Place& Upload(SDL_Renderer* renderer);
    /// Between scenes: empties the shared page if it has run out of room.
    static void ResetSharedPageIfFull();
    /// Frees every device copy, before the device goes.
    static void ReleaseAll();

private:
    void LoadFile(SDL_Renderer* renderer);
    static void MakeRoom(std::size_t bytes);
    void Release();

    std::filesystem::path file;
    bool mayShare = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    /// The rows that changed since the last upload.
    int dirtyTop = 0, dirtyBottom = 0;
    Place place;
    /// What it takes on the device, outside the shared page.
    std::size_t ownBytes = 0;
    std::int64_t lastDrawnFrame = 0;
    bool isBroken = false;
};

}  // namespace engine
