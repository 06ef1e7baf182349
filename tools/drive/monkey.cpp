/*
 * Plays a session with random input: each round does one act (a tap on a live control, a tap or
 * drag anywhere, or a key press) and then lets some frames pass. The chances come from the
 * caller's generator, so the order of the draws is part of what makes a run repeatable. While an
 * object named QUIT_CONTROL exists, the choice narrows to taps on the other controls.
 */
#include "drive/monkey.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"

namespace drive {
namespace {

using namespace engine;

constexpr const char* QUIT_CONTROL = "ConfirmQuit";
constexpr float SHARE_OF_CLICKS = 0.55f;
constexpr float SHARE_OF_TAPS = 0.15f;
constexpr float SHARE_OF_DRAGS = 0.1f;
constexpr float CHANCE_OF_A_REST = 0.06f;

const std::vector<Key> KEYS = {Key::ESCAPE, Key::SPACE, Key::RETURN, Key::LEFT, Key::RIGHT, Key::UP,     Key::DOWN,
                               Key::W,      Key::A,     Key::S,      Key::D,    Key::Q,     Key::E,      Key::R,
                               Key::K,      Key::N,     Key::G,      Key::B,    Key::H,     Key::DIGIT_1};

Vec2 AnyPoint(RandomGenerator& random) {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

std::vector<Vec2> LiveControls() {
    std::vector<Vec2> points;
    for (const Widgets::ControlReport& report : Widgets::Controls()) {
        if (report.clickPoint && report.control->GetObject().name != QUIT_CONTROL) points.push_back(*report.clickPoint);
    }
    return points;
}

void Act(Player& player, RandomGenerator& random) {
    // While the question is up, a blind tap or key could answer it.
    float choice = Scene::FindByName(QUIT_CONTROL) ? 0 : random.Value();
    // One draw is spent share by share: 0.74 less 0.55 leaves 0.19, less 0.15 leaves 0.04, which
    // is below 0.1 and so a drag. The 0.2 that the three shares leave over goes to keys.
    if ((choice -= SHARE_OF_CLICKS) < 0) {
        const std::vector<Vec2> points = LiveControls();
        if (!points.empty()) player.Tap(random.Pick(points));
    } else if ((choice -= SHARE_OF_TAPS) < 0) {
        player.Tap(AnyPoint(random));
    } else if (choice < SHARE_OF_DRAGS) {
        const Vec2 from = AnyPoint(random);
        const Vec2 to = AnyPoint(random);
        player.Drag(from, to, random.Range(0.05f, 0.8f));
    } else {
        const Key key = random.Pick(KEYS);
        player.PressKey(key, random.Range(0.f, 0.6f));
    }
}

}  // namespace

void PlayLikeAMonkey(Player& player, RandomGenerator& random, float seconds) {
    const float end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end) {
        Act(player, random);
        // Act may run no frame when no control is live; these frames move the clock on, so that
        // the loop ends.
        player.RunFrames(random.Chance(CHANCE_OF_A_REST) ? random.Range(60, 600) : random.Range(1, 25));
    }
}

}  // namespace drive
