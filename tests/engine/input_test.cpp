/*
 * Pushes raw events into Input and checks what the game sees once BeginFrame has taken them in.
 * Input is shared by the tests, so a capture has to be lifted again before a test ends.
 */
#include "support/engine_test.h"

namespace {

using namespace engine;
using Type = InputEvent::Type;

TEST(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Push({Type::FINGER_DOWN, Touch::MOUSE_FINGER, {10, 10}});
    Input::Push({Type::FINGER_UP, Touch::MOUSE_FINGER, {14, 10}});

    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseDown());
    EXPECT_EQ(Input::Touches().at(0).position, Vec2(10, 10));
    // Nothing new was pushed: the release was held back for this frame, with a movement of 14 - 10
    // = 4.
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseUp());
    EXPECT_EQ(Input::Touches().at(0).deltaPosition, Vec2(4, 0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(InputTest, AFingerThatWentDownDuringACaptureNeverReachesTheGame) {
    Input::SetCaptured(true);
    Input::Push({Type::FINGER_DOWN, 3, {10, 10}});
    Input::Push({Type::KEY_DOWN, static_cast<int>(Key::ESCAPE)});
    Input::BeginFrame();
    Input::SetCaptured(false);
    EXPECT_FALSE(Input::KeyDown(Key::ESCAPE));

    Input::Push({Type::FINGER_UP, 3, {10, 10}});
    Input::BeginFrame();
    // The raw view still holds the finger that the game's own list leaves out.
    EXPECT_EQ(Input::Raw().touches.size(), 1u);
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
