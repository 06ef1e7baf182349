#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// What the command line says to any program that runs the game.
struct Options {
    /// Empty for the user's own data folder.
    std::string dataDir;
    /// Empty for the content that the program was built or installed with.
    std::string contentDir;
    /// Without one, every run differs.
    std::optional<std::uint64_t> seed;
    int width = 1280, height = 720;
    bool touch = false;
    bool dev = false;
    bool noPublisher = false;
    bool verbose = false;

    void DeclareTo(CLI::App& commandLine);
};

}  // namespace app
