/*
 * Turns queued events into the input of one frame, kept twice: `raw` holds everything, `shown`
 * what the game may read. Each frame clears what lasts one frame, applies events in order until
 * one would hide an earlier change, and copies the result to `shown`. During a capture `shown` is
 * emptied instead, except for the mouse position.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/core/time.h"

namespace engine {
namespace {

using Phase = Touch::Phase;
using Type = InputEvent::Type;

std::deque<InputEvent> queue;
InputState raw;
/// What the game sees.
InputState shown;
bool isCaptured = false;
/// Fingers that were down during a capture: the game never sees them, even after it.
std::vector<int> capturedFingers;

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

Touch* FindTouch(InputState& state, int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::fingerId);
    return found == state.touches.end() ? nullptr : &*found;
}

/// Whether the event would hide, within one frame, what an earlier one did.
bool MustWait(const InputEvent& event) {
    const auto key = static_cast<Key>(event.code);
    const Touch* touch = FindTouch(raw, event.code);
    switch (event.type) {
        // Pressing, releasing and pressing one key again within a single frame is therefore spread
        // over three.
        case Type::KEY_DOWN: return Contains(raw.released, key);
        case Type::KEY_UP: return Contains(raw.pressed, key);
        case Type::FINGER_DOWN: return touch && touch->phase == Phase::ENDED;
        case Type::FINGER_MOVE:
        // Even a move waits behind BEGAN, because applying it would turn the phase into MOVED
        // before the game saw the touch begin.
        case Type::FINGER_UP: return touch && (touch->phase == Phase::BEGAN || touch->phase == Phase::ENDED);
        default: return false;
    }
}

void ApplyFinger(const InputEvent& event) {
    if (event.code == Touch::MOUSE_FINGER) raw.mousePosition = event.position;
    Touch* touch = FindTouch(raw, event.code);
    if (!touch) {
        if (event.type == Type::FINGER_DOWN) raw.touches.push_back({event.code, Phase::BEGAN, event.position});
        return;
    }
    // Several moves in one frame add up: from 10 to 12 to 15 gives a delta of 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (touch->deltaPosition != Vec2(0)) touch->phase = Phase::MOVED;
    // Comes after the MOVED check, so that a finger that lifts at a new place still ends.
    if (event.type == Type::FINGER_UP) touch->phase = Phase::ENDED;
}

void Apply(const InputEvent& event) {
    const auto key = static_cast<Key>(event.code);
    switch (event.type) {
        case Type::KEY_DOWN:
            // A repeated key-down of a held key is not a new press.
            if (Contains(raw.held, key)) break;
            raw.held.push_back(key);
            raw.pressed.push_back(key);
            break;
        case Type::KEY_UP:
            if (std::erase(raw.held, key) > 0) raw.released.push_back(key);
            break;
        case Type::WHEEL: raw.wheel += event.position; break;
        case Type::TEXT: raw.typed += event.text; break;
        default: ApplyFinger(event);
    }
}

void HideFromGame() {
    shown = {.mousePosition = shown.mousePosition};
    capturedFingers.clear();
    for (const Touch& touch : raw.touches) capturedFingers.push_back(touch.fingerId);
}

const Touch* MouseTouch() {
    return FindTouch(shown, Touch::MOUSE_FINGER);
}

}  // namespace

void Input::Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    raw.pressed.clear();
    raw.released.clear();
    raw.wheel = Vec2(0);
    raw.typed.clear();
    std::erase_if(raw.touches, [](const Touch& touch) { return touch.phase == Phase::ENDED; });
    // Runs after ended touches are dropped and before new events, so a finger that returns under
    // the same number is visible again.
    std::erase_if(capturedFingers, [](int finger) { return !FindTouch(raw, finger); });
    for (Touch& touch : raw.touches) {
        touch = {touch.fingerId, Phase::STATIONARY, touch.position, Vec2(0), Time::UnscaledDelta()};
    }
    // Stops at the first event that must wait, even if later ones could apply, so that their order
    // is kept.
    for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front()) Apply(queue.front());

    if (isCaptured) return HideFromGame();
    shown = raw;
    std::erase_if(shown.touches, [](const Touch& touch) { return Contains(capturedFingers, touch.fingerId); });
}

void Input::SetCaptured(bool captured) {
    isCaptured = captured;
    // Takes hold in the middle of a frame, whereas a release leaves `shown` as it is until the
    // next BeginFrame.
    if (captured) HideFromGame();
}

const InputState& Input::Raw() {
    return raw;
}

bool Input::KeyHeld(Key key) {
    return Contains(shown.held, key);
}

bool Input::KeyDown(Key key) {
    return Contains(shown.pressed, key);
}

bool Input::TakeKeyDown(Key key) {
    // Erases from `shown` only, so `Raw` still reports the press.
    return std::erase(shown.pressed, key) > 0;
}

bool Input::AnyKeyHeld() {
    return !shown.held.empty();
}

const std::vector<Touch>& Input::Touches() {
    return shown.touches;
}

Vec2 Input::MousePosition() {
    return shown.mousePosition;
}

bool Input::MouseHeld() {
    // A released touch is still listed for one frame, which does not count as held.
    return MouseTouch() && !MouseUp();
}

bool Input::MouseDown() {
    return MouseTouch() && MouseTouch()->phase == Phase::BEGAN;
}

bool Input::MouseUp() {
    return MouseTouch() && MouseTouch()->phase == Phase::ENDED;
}

}  // namespace engine
