#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Opens addresses in the player's browser or store.
class LinkOpener {
public:
    /// An http, https or market address without spaces or control characters.
    static bool CanOpen(std::string_view url);
    /// Anything else is refused, with a warning in the log.
    static void Open(const std::string& url);

    /// Replaces the desktop's opener, for runs that must not start a browser.
    static void SetLauncher(std::function<void(const std::string& url)> launcher);
};

}  // namespace platform
