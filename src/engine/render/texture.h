#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels to draw from. They reach the graphics device when first drawn, so an undrawn run never loads them.
class Texture {
public:
    /// A page of an atlas.
    explicit Texture(std::filesystem::path pngFile);
    /// A transparent white page that code fills, such as a page of glyphs.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Writes a block of RGBA pixels (straight alpha, rows from the top) into a page that code fills.
    void Write(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rgba);

    /// The device's copy; none when the file cannot be read.
    SDL_Texture* Upload(SDL_Renderer* renderer);
    /// Frees the device's copy of each atlas page that was not drawn since the last call.
    static void ReleaseUnused();
    /// Frees every device copy, before the device goes.
    static void ReleaseAll();

private:
    void Release();

    std::filesystem::path file;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    /// The rows that changed since the last upload.
    int dirtyTop = 0, dirtyBottom = 0;
    SDL_Texture* uploaded = nullptr;
    bool wasDrawn = false;
    bool isBroken = false;
};

}  // namespace engine
