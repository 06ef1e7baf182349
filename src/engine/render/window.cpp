/*
 * Opens the window and its renderer through SDL, turns SDL's events into the engine's input, and
 * sets the pace of the frames. MeasureScreen splits the output into a picture of an allowed shape
 * and black bars; the viewport, the conversion of pointer positions and DrawBars all depend on its
 * margin. The constructor does not measure, so PollEvents should run before the first frame is
 * drawn. Present paints the bars last and shows the result.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int LARGE_BLOCK = 2 << 20;
constexpr int SPARE_HEAP = 24 << 20;
constexpr int SMALLEST_WIDTH = 640;
constexpr int SMALLEST_HEIGHT = 360;
/// The shapes that screens are laid out for; a narrower or wider window gets black bars.
constexpr float NARROWEST_ASPECT = 4.f / 3;
constexpr float WIDEST_ASPECT = 2.4f;

bool HasDisplay() {
    constexpr const char* VARIABLES[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    return std::ranges::any_of(VARIABLES, [](const char* name) {
        // A variable that is set but empty does not count.
        const char* value = SDL_getenv(name);
        return value && *value;
    });
}

// Call it straight after the failing call, before another one replaces SDL's error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

// The margin is the picture's top left corner in output pixels, and MeasureScreen has rounded it
// down to whole ones.
SDL_Rect Picture(Vec2 margin) {
    return {RoundToInt(margin.x), RoundToInt(margin.y), RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)};
}

#if defined(__SANITIZE_ADDRESS__)
/// The graphics driver's own leaks are reported at exit, when SDL has already unloaded it, so that the report could
/// not say whose they are. Keeping every library loaded lets the test suppressions name the driver.
void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The main program is listed with an empty name and is skipped.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
            // Zero lets the walk go on to the next library.
            return 0;
        },
        &names);
    // NOLOAD makes this touch just what is already loaded, and NODELETE pins it for the rest of
    // the run.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLoadedLibraries() {}
#endif

}  // namespace

// The hints come before SDL_Init, which picks the video driver by them.
Window::Window(const std::string& title, Vec2 size, Kind kind) {
    if (kind == Kind::OFFSCREEN) {
        // The override is needed to win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves signals to their default action, so an interrupt ends the run instead of becoming
        // a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!HasDisplay()) {
        throw std::runtime_error("There is no display to play on: start the game from a desktop session.");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
    // Pictures that the heap has no room for get mappings of their own, which go back to the system when freed. Those
    // cut from the heap's spare room are handed back when a scene switch trims it.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // That also stops this limit from adapting: a software renderer's scratch memory would be returned in each frame.
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
    // Otherwise a tap would arrive twice, as a finger and as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to play on");

    // Has to precede the creation of the window. Flat pictures drawn in order need no depth
    // buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // With high density allowed, the output can have more pixels than the window has units, so the
    // two sizes are asked for separately below.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::FULL_SCREEN) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), flags);
    if (!window) Fail("The window cannot be opened");
    if (kind != Kind::OFFSCREEN) SDL_SetWindowMinimumSize(window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    // Offscreen there is no display to wait for, and no flags leaves SDL free to take a software
    // renderer.
    renderer = SDL_CreateRenderer(window, -1, kind == Kind::OFFSCREEN ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Fail("The window cannot be drawn on");
    // Comes after the renderer, whose creation loads the driver's libraries.
    KeepLoadedLibraries();
    painter.emplace(renderer);
}

// Goes in the reverse order of creation: the textures need the renderer, and the renderer needs
// the window.
Window::~Window() {
    Texture::ReleaseAll();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(const std::string& pngFile) {
    const Surface icon(IMG_Load(pngFile.c_str()), &SDL_FreeSurface);
    // A missing or unreadable icon is ignored, and the window keeps its default one.
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

float Window::WaitForNextFrame() {
    using Seconds = std::chrono::duration<float>;
    // The due time advances by a fixed step rather than from now, so that small errors in sleeping
    // do not add up.
    frameDue += std::chrono::duration_cast<Clock::duration>(Seconds(Time::FRAME));
    std::this_thread::sleep_until(frameDue);

    // A little lateness is made up by the next frames, so that the frame time stays even.
    const Clock::time_point now = Clock::now();
    const float lateness = Seconds(now - frameDue).count();
    // At 60 frames a second, waking 5 ms late still returns 1/60 s, and the next sleep is 5 ms
    // shorter. Waking 40 ms late returns about 57 ms and restarts the schedule from now, so no
    // burst of short frames follows.
    if (lateness < Time::FRAME) return Time::FRAME;
    frameDue = now;
    return Time::FRAME + lateness;
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // Measured even when no event came, which also covers the first frame.
    MeasureScreen();
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    // On failure the last measurements stay in force.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
    const Vec2 whole(width, height);
    // An output of 3000 by 1000 may be at most 2400 wide, so bars of 300 stand left and right. One
    // of 1000 by 1000 may be at most 750 high, so bars of 125 lie above and below.
    const Vec2 largest(whole.y * WIDEST_ASPECT, whole.x / NARROWEST_ASPECT);
    margin = glm::floor(glm::max(whole - largest, Vec2(0)) / 2.f);
    Screen::SetSize(whole - 2.f * margin);
    const SDL_Rect picture = Picture(margin);
    SDL_RenderSetViewport(renderer, &picture);
}

// Flips y to point up and counts from the picture's bottom left. With an output of 3000 by 1000
// and side bars of 300, the share (0.5, 0.25) becomes (1200, 750). Points on a bar come out
// negative or beyond the screen's size.
Vec2 Window::ScreenPoint(Vec2 shareOfWindow) const {
    return Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * (Screen::Size() + 2.f * margin) - margin;
}

void Window::PushMouse(InputEvent::Type type, int windowX, int windowY) const {
    int width = 1, height = 1;
    // Mouse positions come in window units, not output pixels, so the share is taken of the
    // window's size.
    SDL_GetWindowSize(window, &width, &height);
    Input::Push({type, Touch::MOUSE_FINGER, ScreenPoint(Vec2(windowX, windowY) / Vec2(width, height))});
}

void Window::PushFinger(InputEvent::Type type, const SDL_TouchFingerEvent& finger) const {
    // SDL's finger ids have 64 bits; the low 31 fit an int without turning negative.
    constexpr SDL_FingerID ID_MASK = 0x7fffffff;
    Input::Push({type, static_cast<int>(finger.fingerId & ID_MASK), ScreenPoint({finger.x, finger.y})});
}

void Window::Handle(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        // SDL also reports SIGTERM and SIGINT this way.
        case SDL_QUIT: Engine::RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Store::Commit();
            // Measured at once, so that pointer events later in the same queue are converted with
            // the new size.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Scancode key = event.key.keysym.scancode;
            // The back button of a phone acts as Escape.
            if (key == SDL_SCANCODE_AC_BACK) key = SDL_SCANCODE_ESCAPE;
            // A held key gives a single KEY_DOWN; repeated letters still arrive as text.
            if (event.key.repeat) break;
            if (key == SDL_SCANCODE_F11 && event.type == SDL_KEYDOWN) {
                // The desktop kind of full screen includes this bit, so the test holds for both
                // kinds.
                const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
                SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            Input::Push({event.type == SDL_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP, key});
            break;
        }
        case SDL_TEXTINPUT: Input::Push({.type = Type::TEXT, .text = event.text.text}); break;
        // Moves are sent whether or not the button is held.
        case SDL_MOUSEMOTION: PushMouse(Type::FINGER_MOVE, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Just the left button stands for a finger.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushMouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::FINGER_DOWN : Type::FINGER_UP, event.button.x,
                      event.button.y);
            break;
        case SDL_MOUSEWHEEL: Input::Push({Type::WHEEL, 0, {event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN: PushFinger(Type::FINGER_DOWN, event.tfinger); break;
        case SDL_FINGERMOTION: PushFinger(Type::FINGER_MOVE, event.tfinger); break;
        case SDL_FINGERUP: PushFinger(Type::FINGER_UP, event.tfinger); break;
        default: break;
    }
}

void Window::DrawBars() {
    const SDL_Rect picture = Picture(margin);
    const int width = picture.w + 2 * picture.x, height = picture.h + 2 * picture.y;
    const SDL_Rect bars[] = {{0, 0, width, picture.y},
                             {0, height - picture.y, width, picture.y},
                             {0, 0, picture.x, height},
                             {width - picture.x, 0, picture.x, height}};
    // The viewport would shift and clip the bars, so it is lifted for them and then put back for
    // the next frame.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer, bars, std::size(bars));
    SDL_RenderSetViewport(renderer, &picture);
}

void Window::Present() {
    // Painted for every frame, because the contents of the back buffer are not kept after a
    // present.
    if (margin != Vec2(0)) DrawBars();
    SDL_RenderPresent(renderer);
}

void Window::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL send its batch and wait for the result; the value itself is
    // not used.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Reading without a rectangle takes the whole viewport, so the bars are left out and the surface
// must have the picture's size. Call it before Present, after which the drawn pixels are no longer
// dependable.
void Window::SavePicture(const std::string& file) {
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y),
                                                         24, SDL_PIXELFORMAT_RGB24),
                          &SDL_FreeSurface);
    if (!picture ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        Fail("The picture " + file + " cannot be saved");
    }
}

}  // namespace engine
