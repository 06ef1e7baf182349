/*
 * Puts one panel at a time over the game from a template. Open replaces the panel that is up and
 * notes the frame, and OnFrame closes the panel on the back key from the next frame on.
 */
#include "platform/panels/host_panel.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace platform {

using namespace engine;

ENGINE_REGISTER(HostPanel);

void HostPanel::Describe(Schema<HostPanel>& schema) {
    schema.Operation("Close", &HostPanel::Close).Operation("Quit", &HostPanel::Quit);
}

Object& HostPanel::Open(std::string_view templatePath) {
    // The old panel goes at once, before `open` is overwritten, since nothing else here refers to
    // it.
    if (open) open->DestroyNow();
    frameOpened = Time::FrameCount();
    open = &Instantiate(templatePath);
    return *open;
}

void HostPanel::Close() {
    GetObject().Destroy();
}

void HostPanel::Quit() {
    Engine::RequestQuit();
}

void HostPanel::OnFrame() {
    // The back key may be what opened the panel.
    if (Time::FrameCount() > frameOpened && std::ranges::count(Input::Raw().pressed, Key::ESCAPE) > 0) Close();
}

}  // namespace platform
