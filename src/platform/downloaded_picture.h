#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace platform {

/// A picture that did not come with the game, as a sprite.
struct DownloadedPicture {
    static constexpr int LARGEST_SIDE = 2048;

    DownloadedPicture(int width, int height) : texture(width, height) {}

    /// None unless the bytes are a PNG or JPEG picture of modest size. `pivot` is in shares of its size.
    static std::unique_ptr<DownloadedPicture> Decode(std::string_view bytes, engine::Vec2 pivot);

    engine::Texture texture;
    engine::Sprite sprite;
};

}  // namespace platform
