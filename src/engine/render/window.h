#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/render/painter.h"

struct SDL_TouchFingerEvent;
struct SDL_Window;
union SDL_Event;

namespace engine {

/// The surface that the game is drawn on, and the source of the player's input.
class Window {
public:
    enum class Kind { WINDOWED, FULL_SCREEN, OFFSCREEN };

    /// Throws a `std::runtime_error` meant for the player when there is no display.
    Window(const std::string& title, Vec2 size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const std::string& pngFile);

    /// Keeps to 60 frames a second whatever the display's rate, and returns the seconds that the frame stands for.
    float WaitForNextFrame();
    /// Passes on input, changes of size, loss of focus and requests to quit.
    void PollEvents();

    Painter& GetPainter() { return *painter; }
    void Present();
    /// Waits until the device has drawn what it was given, so that a frame can be timed.
    void Finish();
    /// Writes what has been drawn since the last `Present` to a PNG file; throws when it cannot.
    void SavePicture(const std::string& file);

private:
    using Clock = std::chrono::steady_clock;
    void Handle(const SDL_Event& event);
    void PushMouse(InputEvent::Type type, int windowX, int windowY) const;
    void PushFinger(InputEvent::Type type, const SDL_TouchFingerEvent& finger) const;
    /// From a place measured from the window's top left, where (1, 1) is its bottom right.
    Vec2 ScreenPoint(Vec2 shareOfWindow) const;
    void MeasureScreen();
    void DrawBars();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Painter> painter;
    /// The thickness of the bars on either side of the picture, in pixels.
    Vec2 margin{0};
    Clock::time_point frameDue = Clock::now();
};

}  // namespace engine
