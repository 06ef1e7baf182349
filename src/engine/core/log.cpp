/*
 * Formats each line once, counts it if it is an error, hands it to the listener, and then passes
 * it to the terminal and any opened file, each with its own lowest level. All of this shares one
 * state without locks, so calls from several threads must not overlap.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

constexpr std::size_t LARGEST_FILE = 512 * 1024;

struct Output {
    Output() {
        terminal->set_pattern("%^%l%$: %v");
        terminal->set_level(spdlog::level::warn);
        // The logger lets everything through, so that each sink's own level decides.
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::warn);
    }

    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"varethos", terminal};
    Log::Listener listener;
    std::string lastComplaint;
    int errorCount = 0;
};

// Created on first use and never destroyed, so that destructors of static objects can still log.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return LEVELS[static_cast<int>(level)];
}

}  // namespace

void Log::SetTerminalLevel(Level level) {
    TheOutput().terminal->set_level(ToSpdlog(level));
}

void Log::OpenFile(const std::string& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LARGEST_FILE, 1);
        sink->set_level(spdlog::level::info);
        // Added only once the file has opened; on failure the warning below goes to the sinks
        // already there.
        TheOutput().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("The log is not kept in a file: {}", error.what());
    }
}

void Log::SetListener(Listener listener) {
    TheOutput().listener = std::move(listener);
}

int Log::ErrorCount() {
    return TheOutput().errorCount;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    Output& output = TheOutput();
    const std::string line = fmt::vformat(format, args);
    // Counting and listening come before the check for repeats, so a repeated error still counts.
    // Of the warnings A, A, B, A the sinks get A, B, A.
    if (level == Level::ERROR) ++output.errorCount;
    if (output.listener) output.listener(level, line);

    // A fault in a hook comes back on every frame; once is enough.
    if (level >= Level::WARNING && std::exchange(output.lastComplaint, line) == line) return;
    output.logger.log(ToSpdlog(level), spdlog::string_view_t(line));
}

}  // namespace engine
