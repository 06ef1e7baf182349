/*
 * Checks an address by its scheme and characters, then hands it to the replaced launcher if one is
 * set, or else to SDL.
 */
#include "platform/link_opener.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::string_view SCHEMES[] = {"http://", "https://", "market://"};

std::function<void(const std::string&)> replacedLauncher;

}  // namespace

bool LinkOpener::CanOpen(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && url.starts_with(scheme);
    };
    // The parameter is unsigned, so that bytes from 0x80 up pass even where char is signed.
    const auto isVisible = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return std::ranges::any_of(SCHEMES, hasScheme) && std::ranges::all_of(url, isVisible);
}

void LinkOpener::Open(const std::string& url) {
    if (!CanOpen(url)) {
        engine::Log::Warning("Only http, https and market links are opened, and not \"{}\".", url);
    } else if (replacedLauncher) {
        replacedLauncher(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("The link {} could not be opened: {}", url, SDL_GetError());
    }
}

void LinkOpener::SetLauncher(std::function<void(const std::string& url)> launcher) {
    // An empty function brings SDL back.
    replacedLauncher = std::move(launcher);
}

}  // namespace platform
