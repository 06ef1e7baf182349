/*
 * Command-line entry that bakes one SVG sheet into atlas pages and their JSON index. The sheet is
 * read and all its drawings are painted before WriteAtlas writes anything. A failure on the way
 * prints its cause, removes the index and returns 1; a wrong number of arguments returns 2 and
 * leaves the index alone.
 */
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "atlas.h"
#include "rasteriser.h"
#include "sheet.h"

namespace {

std::vector<bake::Sprite> RasteriseAll(const std::vector<bake::Drawing>& drawings) {
    std::vector<bake::Sprite> sprites;
    for (const bake::Drawing& drawing : drawings) {
        try {
            sprites.push_back(bake::Rasterise(drawing));
        } catch (const std::runtime_error& error) {
            // Rasterise's own messages don't say which drawing failed.
            throw std::runtime_error("group \"" + drawing.name + "\": " + error.what());
        }
    }
    return sprites;
}

/// An index from an earlier bake would let the build go on with pictures that its sheet no longer makes.
void Refuse(const char* index) {
    // With an error code the removal does not throw, and an index that isn't there is no failure.
    std::error_code ignored;
    std::filesystem::remove(index, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: varethos-bake SHEET.svg OUT.json ART_ROOT\n";
        return 2;
    }
    try {
        bake::WriteAtlas(RasteriseAll(bake::ReadSheet(argv[1], argv[3])), argv[2]);
    } catch (const bake::FaultySheet& faults) {
        // This handler has to stand before the general one, because FaultySheet is a
        // std::runtime_error too and would lose all but its first line there.
        for (const std::string& line : faults.lines) std::cerr << line << '\n';
        Refuse(argv[2]);
        return 1;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        Refuse(argv[2]);
        return 1;
    }
    return 0;
}
