#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The game's log. An error means that something is broken: the driver and the tests fail on one.
class Log {
public:
    enum class Level { DEBUG, INFO, WARNING, ERROR };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::DEBUG, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::INFO, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::WARNING, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::ERROR, format, fmt::make_format_args(args...));
    }

    /// Lines from this level up go to the terminal; warnings by default.
    static void SetTerminalLevel(Level level);
    /// Also keeps lines from INFO up in a file of limited size.
    static void OpenFile(const std::string& file);
    /// The one listener that sees every line, whatever its level.
    static void SetListener(Listener listener);
    static int ErrorCount();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
