/*
 * Wires the options into the engine and the platform and takes both down again. The paths, the
 * host's settings and the screen size are set before the engine is built, and the platform starts
 * after it. `FindContent` stands apart so that the content check can run it without a session.
 */
#include "app/session.h"

#include <cstdlib>
#include <random>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "platform/host.h"
#include "platform/platform.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Paths;

fs::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (dataHome && *dataHome) return fs::path(dataHome) / "varethos";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/varethos";
    throw engine::StoreError("There is no home folder to keep the saves in; name a folder with --data-dir.");
}

}  // namespace

void Session::FindContent(const Options& options) {
    std::error_code ignored;
    // Two levels up from the program: /usr/bin/varethos looks for /usr/share/varethos.
    const fs::path installed =
        fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/varethos";
    const bool isInstalled = fs::is_directory(installed, ignored);
    Paths::content = isInstalled ? installed / "content" : VARETHOS_CONTENT_DIR;
    Paths::baked = isInstalled ? installed / "baked" : VARETHOS_BAKED_DIR;
    // This replaces only the content; the baked files still come from the place chosen above.
    if (!options.contentDir.empty()) Paths::content = options.contentDir;
}

Session::Session(const Options& options, engine::Engine::Sound sound) {
    FindContent(options);
    Paths::data = options.dataDir.empty() ? UserDataFolder() : fs::path(options.dataDir);
    platform::Host::version = VARETHOS_VERSION;
    platform::Host::hasPublisher = !options.noPublisher;
    platform::Host::isTouch = options.touch;
    platform::Host::isDev = options.dev;
    if (options.verbose) engine::Log::SetTerminalLevel(engine::Log::Level::DEBUG);
    engine::Screen::SetSize({options.width, options.height});

    // The test is for presence, so a seed of 0 is used as given.
    running.emplace(options.seed ? *options.seed : std::random_device()(), sound);
    platform::Platform::Start();
}

Session::~Session() {
    // Left to itself, the member would be destroyed after this body, when the platform has already
    // stopped.
    running.reset();
    platform::Platform::Stop();
}

}  // namespace app
