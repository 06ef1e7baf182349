/*
 * Turns taps, drags, key presses and clicks on named controls into input events, and runs the
 * session frame by frame so that the game takes them in. Nothing here waits on a real clock:
 * seconds become a number of frames, and RunFrames raises onFrame after each one. Gestures go
 * through Send, which gives each event a frame of its own, so a press and its release never share
 * a frame.
 */
#include "drive/player.h"

#include "app/session.h"
#include "engine/core/time.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"
#include "platform/host.h"

namespace drive {
namespace {

using namespace engine;
using Type = InputEvent::Type;

int FramesIn(float seconds) {
    return RoundToInt(seconds / Time::FRAME);
}

// Keeps the controls that have a label with this operation and, if one is given, this argument.
// The object's name counts only without an argument.
std::vector<Widgets::ControlReport> ControlsCalled(const std::string& name, const std::string& argument) {
    std::vector<Widgets::ControlReport> reports = Widgets::Controls();
    std::erase_if(reports, [&](const Widgets::ControlReport& report) {
        if (argument.empty() && report.control->GetObject().name == name) return false;
        return std::ranges::none_of(report.labels, [&](const Actions::Label& label) {
            return label.operation == name && (argument.empty() || label.argument == argument);
        });
    });
    return reports;
}

}  // namespace

int Player::Pointer() {
    return platform::Host::isTouch ? 0 : Touch::MOUSE_FINGER;
}

void Player::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        session.Frame(Time::FRAME);
        onFrame();
    }
}

void Player::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is asked before the first frame, so one that already holds costs no time; 1 second
// allows 60 frames and 61 checks.
bool Player::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void Player::Send(const InputEvent& event) {
    Input::Push(event);
    RunFrames();
}

std::optional<Vec2> Player::FindClickPoint(const std::string& name, const std::string& argument) {
    for (const Widgets::ControlReport& report : ControlsCalled(name, argument)) {
        if (report.clickPoint) return report.clickPoint;
    }
    return std::nullopt;
}

bool Player::Click(const std::string& name, const std::string& argument) {
    std::optional<Vec2> point = FindClickPoint(name, argument);
    for (const Widgets::ControlReport& report : ControlsCalled(name, argument)) {
        if (point) break;
        // The scroll moves the controls, so the layout is worked out again before the click point
        // is looked up anew.
        Widgets::ScrollIntoView(report.control->GetObject());
        Widgets::Layout();
        point = FindClickPoint(name, argument);
    }
    if (point) Tap(*point);
    return point.has_value();
}

void Player::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Send({Type::FINGER_DOWN, Pointer(), from});
    const int frames = FramesIn(seconds);
    // 0.05 s is 3 frames, with moves at 1/3, 2/3 and 1 of the way; 0 s is no frame, so a tap skips
    // the loop and its division.
    for (int i = 1; i <= frames; ++i) {
        Send({Type::FINGER_MOVE, Pointer(), Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    }
    Send({Type::FINGER_UP, Pointer(), to});
}

void Player::PressKey(Key key, float seconds) {
    Send({Type::KEY_DOWN, static_cast<int>(key)});
    // A second frame at least, so that a physics step sees the key too.
    RunFrames(std::max(1, FramesIn(seconds) - 1));
    Send({Type::KEY_UP, static_cast<int>(key)});
}

}  // namespace drive
