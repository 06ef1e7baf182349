#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Keys by their place on the keyboard. The back key arrives as `ESCAPE`.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9, DIGIT_0,
    RETURN, ESCAPE, BACKSPACE, TAB, SPACE,
    RIGHT = 79, LEFT, DOWN, UP,
    LEFT_CONTROL = 224, LEFT_SHIFT, LEFT_ALT,
};
// clang-format on

/// A finger on the screen, or the held left mouse button.
struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED };
    static constexpr int MOUSE_FINGER = -1;

    int fingerId = 0;
    Phase phase = Phase::BEGAN;
    /// Screen points from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 deltaPosition{0};
    float deltaTime = 0;
};

/// Something that the player did, from the window or from the driver.
struct InputEvent {
    enum class Type { KEY_DOWN, KEY_UP, FINGER_DOWN, FINGER_MOVE, FINGER_UP, WHEEL, TEXT };

    Type type;
    /// The key, or the finger; `Touch::MOUSE_FINGER` moves also while its button is up.
    int code = 0;
    /// A finger's place, or the wheel's turn.
    Vec2 position{0};
    std::string text{};
};

/// The input of one frame. A press and its release never share a frame.
struct InputState {
    std::vector<Key> held, pressed, released;
    std::vector<Touch> touches;
    Vec2 mousePosition{-1};
    Vec2 wheel{0};
    std::string typed;
};

/// Input as the game sees it: nothing at all while a modal panel has captured it.
class Input {
public:
    static bool KeyHeld(Key key);
    /// Went down in this frame.
    static bool KeyDown(Key key);
    /// Like `KeyDown`, but whoever asks later in the frame is told no.
    static bool TakeKeyDown(Key key);
    static bool AnyKeyHeld();

    /// In the order in which they began. An ended touch is listed for one frame.
    static const std::vector<Touch>& Touches();
    static Vec2 MousePosition();
    /// The left button.
    static bool MouseHeld();
    static bool MouseDown();
    static bool MouseUp();

    /// While captured, and for the rest of the frame that releases it, only `Raw` sees input.
    static void SetCaptured(bool captured);
    static const InputState& Raw();

    static void Push(InputEvent event);
    /// Takes in the pushed events.
    static void BeginFrame();
};

}  // namespace engine
