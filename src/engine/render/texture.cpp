/*
 * Brings pixels to the graphics device on the first Upload, either decoded from a PNG file or
 * copied from memory that code has filled. A picture goes on the shared page if it may and fits,
 * otherwise on a page of its own, for which MakeRoom first frees old ones. Uploaded() lists the
 * textures that hold a page, and Release takes them off it. A released texture is uploaded again
 * when it is next drawn.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <png.h>

#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::size_t LARGEST_PAGE = BYTES_PER_PIXEL * 2048 * 2048;
/// For the atlas pages on the device, besides the shared one: about what a battle draws.
constexpr std::size_t BUDGET = 60 << 20;
/// Not a power of two across, which would make the rows of a picture evict one another from the processor's cache.
constexpr int SHARED_WIDTH = 4080, SHARED_HEIGHT = 1920;

/// The device's page that atlases share. It lives while any of them is on it.
struct SharedPage {
    // Weak, so that the page goes when the last Place on it is released.
    std::weak_ptr<SDL_Texture> page;
    stbrp_context packer;
    // With a node for every pixel of the width, the packer need not round widths up. The packer
    // points into this array, so the two must stay together.
    stbrp_node nodes[SHARED_WIDTH];
    bool isFull = false;
};

SharedPage shared;

std::vector<Texture*>& Uploaded() {
    // Deliberately not destroyed, so that textures destroyed during exit can still take themselves
    // off the list.
    static auto& textures = *new std::vector<Texture*>;
    return textures;
}

std::shared_ptr<SDL_Texture> NewPage(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!page) return nullptr;
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    // The last holder destroys the page, which has to happen while the renderer still exists.
    return {page, &SDL_DestroyTexture};
}

/// Finds room for `area` on the shared page, and moves it there.
Texture::Place PlaceOnSharedPage(SDL_Renderer* renderer, SDL_Rect& area) {
    std::shared_ptr<SDL_Texture> page = shared.page.lock();
    if (!page) {
        shared.page = page = NewPage(renderer, SHARED_WIDTH, SHARED_HEIGHT);
        shared.isFull = false;
        stbrp_init_target(&shared.packer, SHARED_WIDTH, SHARED_HEIGHT, shared.nodes, SHARED_WIDTH);
    }
    stbrp_rect room{.w = area.w, .h = area.h};
    // An empty place tells LoadFile to make a separate page. The flag stays set even if a smaller
    // picture fits later, until the page is made anew.
    if (!page || !stbrp_pack_rects(&shared.packer, &room, 1)) {
        shared.isFull = true;
        return {};
    }
    area.x = room.x;
    area.y = room.y;
    const Vec2 pageSize{SHARED_WIDTH, SHARED_HEIGHT};
    // A picture of 1020 by 960 at (2040, 0) gets the offset (0.5, 0) and the scale (0.25, 0.5).
    return {page, Vec2(area.x, area.y) / pageSize, Vec2(area.w, area.h) / pageSize};
}

}  // namespace

Texture::Texture(std::filesystem::path pngFile, bool share) : file(std::move(pngFile)), mayShare(share) {}

// The members width and height are declared before pixels, so they are already set when its size
// is worked out.
Texture::Texture(int pageWidth, int pageHeight)
    : width(pageWidth), height(pageHeight), pixels(std::size_t{BYTES_PER_PIXEL} * width * height, 255) {
    // Colour stays white under zero alpha, so that linear filtering does not darken the edges of
    // what is written.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += BYTES_PER_PIXEL) pixels[alpha] = 0;
}

Texture::~Texture() {
    Release();
}

// The block must lie inside the page, and its rows must be packed without gaps.
void Texture::Write(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rgba) {
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(rgba + BYTES_PER_PIXEL * row * blockWidth, BYTES_PER_PIXEL * blockWidth,
                    pixels.begin() + BYTES_PER_PIXEL * ((y + row) * width + x));
    }
    // An empty span starts afresh at y, and otherwise the span grows: rows 10 to 20 and then 40 to
    // 50 leave 10 to 50 to upload.
    dirtyTop = dirtyTop < dirtyBottom ? std::min(dirtyTop, y) : y;
    dirtyBottom = std::max(dirtyBottom, y + blockHeight);
}

void Texture::LoadFile(SDL_Renderer* renderer) {
    // Kept from one page to the next, because touching fresh memory takes longer than decoding.
    static std::vector<std::uint8_t> decoded;
    png_image picture{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&picture, file.c_str())) {
        picture.format = PNG_FORMAT_RGBA;
        decoded.reserve(LARGEST_PAGE);
        // The buffer does not shrink, since growing it again would clear the added bytes.
        decoded.resize(std::max<std::size_t>(decoded.size(), PNG_IMAGE_SIZE(picture)));
        png_image_finish_read(&picture, nullptr, decoded.data(), 0, nullptr);
    }
    // Covers a failure of either reading step. The message goes through SDL so that Upload can log
    // it like any other.
    if (PNG_IMAGE_FAILED(picture)) {
        SDL_SetError("%s", picture.message);
        return;
    }
    SDL_Rect area{0, 0, static_cast<int>(picture.width), static_cast<int>(picture.height)};
    if (mayShare) place = PlaceOnSharedPage(renderer, area);
    ownBytes = place.page ? 0 : std::size_t{BYTES_PER_PIXEL} * area.w * area.h;
    if (!place.page) {
        // Room is made before the page exists. This texture is not yet on the list, so it cannot
        // be chosen for release.
        MakeRoom(ownBytes);
        place = {NewPage(renderer, area.w, area.h)};
    }
    // By now the area may have moved to its spot on the shared page.
    if (place.page) SDL_UpdateTexture(place.page.get(), &area, decoded.data(), BYTES_PER_PIXEL * area.w);
}

const Texture::Place& Texture::Upload(SDL_Renderer* renderer) {
    lastDrawnFrame = Time::FrameCount();
    // A failed picture is marked broken, so it is neither tried nor logged again in later frames.
    if (!place.page && !isBroken) {
        if (pixels.empty()) {
            LoadFile(renderer);
        } else {
            place = {NewPage(renderer, width, height)};
        }
        isBroken = !place.page;
        if (isBroken) Log::Error("The picture {} cannot be loaded: {}", file.string(), SDL_GetError());
        if (!isBroken) Uploaded().push_back(this);
        dirtyTop = 0;
        // Sends a code-filled page whole. For a file the height is 0, so the rows that LoadFile
        // has already sent are not sent again.
        dirtyBottom = height;
    }
    if (place.page && dirtyTop < dirtyBottom) {
        const SDL_Rect rows{0, dirtyTop, width, dirtyBottom - dirtyTop};
        SDL_UpdateTexture(place.page.get(), &rows, &pixels[BYTES_PER_PIXEL * dirtyTop * width],
                          BYTES_PER_PIXEL * width);
        dirtyTop = dirtyBottom = 0;
    }
    return place;
}

void Texture::Release() {
    // Does nothing without a page, so a second call is harmless.
    if (std::exchange(place, {}).page) std::erase(Uploaded(), this);
}

// Frees the pages that have gone undrawn the longest. Those on the screen stay, whatever the budget says.
void Texture::MakeRoom(std::size_t bytes) {
    // A copy, because Release removes entries from the list itself.
    std::vector<Texture*> pages = Uploaded();
    std::ranges::sort(pages, {}, &Texture::lastDrawnFrame);
    for (const Texture* page : pages) bytes += page->ownBytes;
    for (Texture* page : pages) {
        // In frame 100, pages drawn in frame 99 or 100 stay. The order is oldest first, so the
        // first such page ends the search.
        if (bytes <= BUDGET || page->lastDrawnFrame >= Time::FrameCount() - 1) return;
        // Pages that count no bytes, such as the shared one, would bring the total no lower.
        if (page->ownBytes == 0) continue;
        bytes -= page->ownBytes;
        page->Release();
    }
}

void Texture::ResetSharedPageIfFull() {
    if (!shared.isFull) return;
    // Textures that had to take their own page are released too, so they can be packed again. With
    // the last holder gone, the next upload makes a new shared page and clears the flag.
    for (Texture* texture : std::vector(Uploaded())) {
        if (texture->mayShare) texture->Release();
    }
}

void Texture::ReleaseAll() {
    while (!Uploaded().empty()) Uploaded().back()->Release();
}

}  // namespace engine
