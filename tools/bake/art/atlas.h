#pragma once

#include <filesystem>
#include <vector>

#include "rasteriser.h"

namespace bake {

/// Packs the sprites into pages and writes those beside `index`, the JSON file that lists them.
void WriteAtlas(const std::vector<Sprite>& sprites, const std::filesystem::path& index);

}  // namespace bake
