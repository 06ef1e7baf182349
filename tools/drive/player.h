#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace app {
class Session;
}

namespace drive {

/// Plays a session through the input layer, at exactly 60 frames for each simulated second.
class Player {
public:
    explicit Player(app::Session& played) : session(played) {}

    /// Raised after each frame.
    engine::Signal<> onFrame;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the condition still does not hold after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// Where a click reaches the control with this operation or object name now; none when none does.
    static std::optional<engine::Vec2> FindClickPoint(const std::string& name, const std::string& argument = {});
    /// Scrolls that control into view and clicks it; false when no click reaches it.
    bool Click(const std::string& name, const std::string& argument = {});
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void PressKey(engine::Key key, float seconds = 0);

    /// The mouse, or a finger on a touch platform.
    static int Pointer();

private:
    void Send(const engine::InputEvent& event);

    app::Session& session;
};

}  // namespace drive
