#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A rectangle in SVG pixels.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One sprite's worth of a sheet: a top-level group, in one palette, with all that it refers to.
struct Drawing {
    std::string name;
    /// SVG elements that paint the sprite around the origin, which is its pivot.
    std::string markup;
    double scale = 2;
    std::optional<Box> box;
    /// Left, top, right and bottom borders in SVG pixels.
    std::optional<std::array<double, 4>> slice;
};

/// A sheet, or what it uses, with values that the renderer would skip or misread: one line for each, naming its file.
class FaultySheet : public std::runtime_error {
public:
    explicit FaultySheet(std::vector<std::string> faults);

    std::vector<std::string> lines;
};

/// Splits a sheet into its drawings. `artRoot` holds palettes.json and _defs.svg. Throws on a faulty source.
std::vector<Drawing> ReadSheet(const std::filesystem::path& file, const std::filesystem::path& artRoot);

}  // namespace bake
