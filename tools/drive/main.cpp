/*
 * Runs the game from a play script, or instead sorts names from standard input by kind of content.
 * Exceptions and logged errors alike end in a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/session.h"
#include "drive/names.h"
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
    bool shouldPrintKinds = false;
    commandLine.add_option("--clock", clockStart, "The date at the start")->type_name("UNIX_SECONDS");
    CLI::Option* script = commandLine.add_option("SCRIPT", scriptName, "The play script; - reads standard input");
    commandLine
        .add_flag("--kinds-of-names", shouldPrintKinds,
                  "Read names from standard input, one a line, print \"KIND NAME\" for each kind of content that "
                  "holds one, and exit")
        ->excludes(script);
    CLI11_PARSE(commandLine, argc, argv);
    // The parser can't simply require SCRIPT, because --kinds-of-names runs without one and
    // excludes it.
    if (!shouldPrintKinds && scriptName.empty()) {
        fmt::print(stderr, "SCRIPT is required\nRun with --help for more information.\n");
        return EXIT_FAILURE;
    }

    try {
        if (shouldPrintKinds) {
            app::Session::FindContent(options);
            drive::PrintKindsOfNames(std::cin, std::cout);
            return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        // Declared before the script runs, so the folder outlives the game that may save into it.
        const drive::TemporaryFolder scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.Path();
        // The date moves with the game's unscaled time, not the machine's clock: a start of 1000
        // reads 1005 after five game seconds, however fast they ran.
        engine::WallClock::SetSource([clockStart] { return clockStart + engine::Time::UnscaledNow(); });

        drive::Script(options).RunFile(scriptName);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
