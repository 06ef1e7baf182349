#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

std::vector<Texture*>& Uploaded() {
    static auto& textures = *new std::vector<Texture*>;
    return textures;
}

}  // namespace

Texture::Texture(std::filesystem::path pngFile) : file(std::move(pngFile)) {}

Texture::Texture(int pageWidth, int pageHeight)
    : width(pageWidth), height(pageHeight), pixels(std::size_t{BYTES_PER_PIXEL} * width * height, 255) {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += BYTES_PER_PIXEL) pixels[alpha] = 0;
}

Texture::~Texture() {
    Release();
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rgba) {
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(rgba + BYTES_PER_PIXEL * row * blockWidth, BYTES_PER_PIXEL * blockWidth,
                    pixels.begin() + BYTES_PER_PIXEL * ((y + row) * width + x));
    }
    dirtyTop = dirtyTop < dirtyBottom ? std::min(dirtyTop, y) : y;
    dirtyBottom = std::max(dirtyBottom, y + blockHeight);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    wasDrawn = true;
    if (!uploaded && !isBroken) {
        uploaded = pixels.empty()
                       ? IMG_LoadTexture(renderer, file.c_str())
                       : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        isBroken = !uploaded;
        if (isBroken) {
            Log::Error("The picture {} cannot be loaded: {}", file.string(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        Uploaded().push_back(this);
        dirtyTop = 0;
        dirtyBottom = height;
    }
    if (uploaded && dirtyTop < dirtyBottom) {
        const SDL_Rect rows{0, dirtyTop, width, dirtyBottom - dirtyTop};
        SDL_UpdateTexture(uploaded, &rows, &pixels[BYTES_PER_PIXEL * dirtyTop * width], BYTES_PER_PIXEL * width);
        dirtyTop = dirtyBottom = 0;
    }
    return uploaded;
}

void Texture::Release() {
    if (!uploaded) return;
    SDL_DestroyTexture(std::exchange(uploaded, nullptr));
    std::erase(Uploaded(), this);
}

void Texture::ReleaseUnused() {
    for (Texture* texture : std::vector(Uploaded())) {
        if (!std::exchange(texture->wasDrawn, false) && texture->pixels.empty()) texture->Release();
    }
}

void Texture::ReleaseAll() {
    while (!Uploaded().empty()) Uploaded().back()->Release();
}

}  // namespace engine
