#include <CLI/CLI.hpp>

#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Varethos from a script, without a window and as fast as it can.", "varethos-drive");
    app::Options options{.seed = 1};
    options.DeclareTo(commandLine);
    double clockStart = engine::WallClock::UtcSeconds();
    std::string scriptName;
    commandLine.add_option("--clock", clockStart, "The date at the start")->type_name("UNIX_SECONDS");
    commandLine.add_option("SCRIPT", scriptName, "The play script; - reads standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const drive::TemporaryFolder scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.Path();
        engine::WallClock::SetSource([clockStart] { return clockStart + engine::Time::UnscaledNow(); });

        drive::Script(options).RunFile(scriptName);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
