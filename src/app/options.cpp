/*
 * Binds the command-line options to the fields of `Options`, so that parsing writes straight into
 * them and an option left out keeps its default. The parser holds on to these fields, so the
 * object must stay where it is until parsing is over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

bool IsSide(int points) {
    return points >= SMALLEST_SIDE && points <= LARGEST_SIDE;
}

}  // namespace

void Options::DeclareTo(CLI::App& commandLine) {
    const auto readSize = [this](const std::string& text) {
        char extra = 0;
        // Exactly two conversions must succeed: "1280x720" gives two, while "1280x720p" also fills
        // `extra` and gives three. Five characters a number keep it from overflowing. Both sides
        // must then lie within 200 to 8192, ends included.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || !IsSide(width) || !IsSide(height)) {
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
        }
    };
    commandLine.set_version_flag("--version", "Varethos " VARETHOS_VERSION);
    commandLine.add_option("--data-dir", dataDir, "The folder of the saves and settings")->type_name("DIR");
    commandLine.add_option("--content-dir", contentDir, "Read scenes, templates and texts from this folder")
        ->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", readSize, "The size of the picture (1280x720)")
        ->type_name("WxH");
    commandLine.add_option("--seed", seed, "The seed of all random choices")->type_name("N");
    commandLine.add_flag("--touch", touch, "Steer with an on-screen stick and buttons instead of keys");
    commandLine.add_flag("--dev", dev, "Switch on the development keys and the level picker");
    commandLine.add_flag("--no-publisher", noPublisher, "Run without the publisher: its videos count as watched");
    commandLine.add_flag("--verbose", verbose, "Print the debug log");
}

}  // namespace app
