/*
 * Turns the bytes of a PNG or JPEG into a texture and a sprite over it, returning null when any
 * stage of decoding fails.
 */
#include "platform/downloaded_picture.h"

#include <SDL_image.h>

namespace platform {

std::unique_ptr<DownloadedPicture> DownloadedPicture::Decode(std::string_view bytes, engine::Vec2 pivot) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!source || (!IMG_isPNG(source.get()) && !IMG_isJPG(source.get()))) return nullptr;
    // The 0 leaves the stream open, because source closes it itself.
    const Surface decoded(IMG_Load_RW(source.get(), 0), &SDL_FreeSurface);
    if (!decoded || decoded->w > LARGEST_SIDE || decoded->h > LARGEST_SIDE) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return nullptr;

    auto picture = std::make_unique<DownloadedPicture>(rgba->w, rgba->h);
    picture->texture.Write(0, 0, rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels));
    const engine::Vec2 size(rgba->w, rgba->h);
    // The sprite points at the texture in the same object, so the two must stay together. A 100 by
    // 50 picture with pivot 0.5, 0.5 gets a box from -50, -25 to 50, 25.
    picture->sprite = {
        .texture = &picture->texture, .uvMin = {0, 1}, .uvMax = {1, 0}, .box = {-pivot * size, (1.f - pivot) * size}};
    return picture;
}

}  // namespace platform
