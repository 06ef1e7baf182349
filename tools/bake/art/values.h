#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The values under `root` (itself included) that the renderer would not read whole, one sentence each, naming the
/// element, its line and the attribute. The renderer skips such a value without a word, or reads only its start,
/// so a shape would vanish or move. Whether a reference names anything is for whoever follows it.
std::vector<std::string> FaultyValues(const xmlNode* root);

/// Numbers parted by spaces or commas, read as the renderer reads them; nothing unless the text is read whole.
std::optional<std::vector<double>> NumberList(std::string_view text);

}  // namespace bake
