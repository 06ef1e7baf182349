#include "engine/engine.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/content/preload.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/widgets.h"

namespace engine {

Engine::Engine(std::uint64_t seed, Sound sound) {
    Store::Open(Paths::data);
    SeedRandom(seed);
    isQuitRequested = false;
    if (sound == Sound::DEVICE) Audio::OpenDevice();
}

Engine::~Engine() {
    World::Clear();
    Store::Commit();
    Store::Close();
    Audio::Close();
}

Signal<>& Engine::FrameBegan() {
    static Signal<> signal;
    return signal;
}

void Engine::Frame(float seconds) {
    World::BeginFrame(seconds);
    Input::BeginFrame();
    Widgets::DispatchInput();
    FrameBegan()();
    World::RunPostedCalls();

    const bool hasSwitched = World::SwitchSceneIfReady();
    if (hasSwitched) {
        Preload::Cancel();
        Texture::ResetSharedPageIfFull();
    }
    World::RunStarts();
    World::RunSteps();

    World::RunStarts();
    World::RunFrameHooks();
    Scheduler::Run();
    World::RunAnimateHooks();

    World::RunStarts();
    World::RunLateHooks();
    World::EndFrame();
    // The last scene is gone by now. Large blocks such as the graphics driver's pictures are cut from the heap's spare
    // room when they fit there, and the holes that they leave would stay with the process: up to 20 MB, which the next
    // load's peak came on top of. Handing those pages back takes about a millisecond.
    if (hasSwitched) malloc_trim(0);
    Store::EndFrame();
    Audio::Update();
    // Here and not in Draw, because rules read the places of widgets and must not depend on being drawn.
    Widgets::Layout();
}

void Engine::Draw(Painter& painter) {
    painter.Begin(Screen::Size(), Camera::WorldToScreen(), Camera::Main() ? Camera::Main()->background : BLACK);
    Renderer::DrawAll(painter);
    painter.End();
    Preload::Continue(painter);
}

}  // namespace engine
