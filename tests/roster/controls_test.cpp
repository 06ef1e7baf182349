/*
 * Plays the units as a person would, by pushing raw input events and watching what the steered
 * unit does. The parameter picks the device: the helpers turn one intention, such as steering or
 * blocking, into key presses or into touches on the panel's widgets, so that each test body is
 * written once. TakeControlOf has to come first, since the panel that the other helpers use exists
 * while a unit is steered.
 */
#include "battle/team/mine.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"
#include "match/hud/hud.h"
#include "platform/host.h"
#include "roster/controls/archer_controls.h"
#include "roster/projectiles/arrow.h"
#include "roster/roster_test.h"
#include "roster/units/archer.h"
#include "roster/units/miner.h"
#include "roster/units/razereva.h"
#include "roster/units/voridada.h"
#include "roster/units/zudireduve.h"

namespace game {
namespace {

using Event = InputEvent::Type;

/// Each test runs once with mouse and keys and once with fingers, through the input layer alone.
class ControlsTest : public RosterTest, public testing::WithParamInterface<bool> {
protected:
    // Two separate finger codes, so that the stick can be held while the other thumb presses a
    // button or draws the bow.
    static constexpr int LEFT_THUMB = 1, RIGHT_THUMB = 2;

    void SetUp() override {
        // Set before the match starts, so that whatever the match builds finds the device already
        // chosen.
        platform::Host::isTouch = IsTouch();
        StartEvenMatch();
    }

    static bool IsTouch() { return GetParam(); }
    static int Pointer() { return IsTouch() ? RIGHT_THUMB : Touch::MOUSE_FINGER; }
    // Valid only while a unit is steered; after a release currentControls is null.
    static Controls& Panel() { return *Hud::instance->currentControls; }
    static Vec2 CentreOf(const Object& widget) { return Widgets::ScreenRect(widget).Center(); }

    void Send(Event type, int code, Vec2 point = Vec2(0)) {
        Input::Push({type, code, point});
        // The frames let the game handle this event before the next one arrives.
        RunFrames(3);
    }
    void Send(Event type, Key key) { Send(type, static_cast<int>(key)); }

    template <class Kind = Unit>
    Kind& TakeControlOf(Type type, float x = -20, float y = MIDDLE) {
        auto& unit = Spawn<Kind>(Player(), type, x, y);
        // The camera moves first, because the screen point below depends on where it stands. The
        // point lies 0.8 above the unit's position, on its body.
        Game::instance->SetCameraPosition(x, 1);
        const Vec2 point = Camera::WorldToScreen(Vec2(x, y + 0.8f));
        Send(Event::FINGER_DOWN, Pointer(), point);
        Send(Event::FINGER_UP, Pointer(), point);
        EXPECT_TRUE(unit.IsSteeredByPlayer()) << EnumName(type);
        RunSeconds(1.5f);
        return unit;
    }

    void MoveStick(Event type, Vec2 direction) {
        // Measured from the centre of the stick's parent and not from the stick itself. Direction
        // (1, 0) means 70 to the right, and a positive y means up.
        Send(type, LEFT_THUMB, CentreOf(*Panel().joystick->Parent()) + direction * 70.f);
    }
    void StartSteering(Key key, Vec2 direction) {
        IsTouch() ? MoveStick(Event::FINGER_DOWN, direction) : Send(Event::KEY_DOWN, key);
    }
    void StopSteering(Key key) { IsTouch() ? MoveStick(Event::FINGER_UP, Vec2(0)) : Send(Event::KEY_UP, key); }

    /// Space or Q, or the button that stands for it.
    void SetAction(Key key, bool isHeld) {
        if (!IsTouch()) return Send(isHeld ? Event::KEY_DOWN : Event::KEY_UP, key);
        // Any key other than Space stands for the block button, which some kinds use for other
        // actions.
        const Object& button = key == Key::SPACE ? *Panel().attackButton : *Panel().blockButton;
        Send(isHeld ? Event::FINGER_DOWN : Event::FINGER_UP, RIGHT_THUMB, CentreOf(button));
    }
    void Act(Key key) {
        // Press and release take three frames each, so the game sees them as two separate steps.
        SetAction(key, true);
        SetAction(key, false);
    }

    // With keys this is F, and the side plays no part. With fingers the stick rolls from straight
    // down to the side and attack is pressed while it is still held there. For side 1 the stick's
    // offsets are (0, -70), (49, -49) and (70, -7).
    void SpecialMove(float side) {
        if (!IsTouch()) return Act(Key::F);
        MoveStick(Event::FINGER_DOWN, {0, -1});
        MoveStick(Event::FINGER_MOVE, {0.7f * side, -0.7f});
        MoveStick(Event::FINGER_MOVE, {side, -0.1f});
        Act(Key::SPACE);
        MoveStick(Event::FINGER_UP, Vec2(0));
    }

    /// Draws the bow for a shot that rises to the right, and holds it.
    Vec2 DrawBow(const Unit& archer) {
        const Vec2 start = IsTouch() ? Vec2(1000, 450) : Camera::WorldToScreen(Vec2(archer.Position()) + Vec2(4, 1));
        // A finger pulls the bow back, from (1000, 450) to (720, 380), and the shot goes the
        // opposite way; the mouse points 4 right and 1 up. Both give the same angle, as 70 / 280 =
        // 1 / 4, about 14 degrees.
        const Vec2 end = IsTouch() ? start - Vec2(280, 70) : start;
        Send(Event::FINGER_DOWN, Pointer(), start);
        Send(Event::FINGER_MOVE, Pointer(), end);
        RunSeconds(0.8f);
        // The caller releases at this point, so that letting go does not change the aim.
        return end;
    }
};

TEST_P(ControlsTest, EveryKindIsSelectedSteeredAndReleased) {
    for (Type type : {Type::MINER, Type::ZUDIREDUVE, Type::ARCHER, Type::VORIDADA, Type::RAZEREVA, Type::GIANT,
                      Type::MINION, Type::RIDUD, Type::GIANT_LEADER, Type::VORIDADA_GOLD, Type::VORIDADA_ELITE,
                      Type::ARCHER_ELITE, Type::VORIDADA_BRENNIC, Type::ZUDIREDUVE_ENDLESS_DEADS}) {
        SCOPED_TRACE(EnumName(type));
        Unit& unit = TakeControlOf(type);
        const std::pair<Key, Vec2> moves[] = {{Key::D, {1, 0}}, {Key::W, {0, 1}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}};
        for (const auto& [key, direction] : moves) {
            const Vec2 before = unit.Position();
            StartSteering(key, direction);
            RunSeconds(0.7f);
            StopSteering(key);
            // The dot product keeps the part of the way that went in the wanted direction, so one
            // check serves all four: half a unit to the left gives (-0.5, 0) * (-1, 0) = 0.5.
            EXPECT_GT(glm::dot(Vec2(unit.Position()) - before, direction), 0.35f);
        }
        ASSERT_TRUE(Click("UserInterface.DeselectUnit"));
        EXPECT_FALSE(unit.IsSteeredByPlayer());
        // The panel is cleared a little after the release, not at once.
        RunFrames(2);
        EXPECT_FALSE(Hud::instance->currentControls);
        // The next kind appears on the same spot, where the click must not hit this unit.
        unit.RemoveWithoutKilling();
    }
}

TEST_P(ControlsTest, ASwordFighterAttacksBlocksAndJumpsEitherWay) {
    auto& fighter = TakeControlOf<Zudireduve>(Type::ZUDIREDUVE);
    Unit& enemy = Target(fighter.X() + 1);
    Act(Key::SPACE);
    // The blow of a steered sword fighter costs twice its attack damage.
    EXPECT_EQ(NextWound(enemy), 2 * fighter.attackDamage);
    RunSeconds(1);

    SetAction(Key::Q, true);
    RunSeconds(0.3f);
    EXPECT_TRUE(fighter.CanBlockAttack());
    SetAction(Key::Q, false);

    for (float side : {1.f, -1.f}) {
        // Time for the block, or the jump before, to end.
        RunSeconds(1.5f);
        SpecialMove(side);
        EXPECT_TRUE(fighter.IsInJumpAttack());
    }
}

TEST_P(ControlsTest, ASpearFighterWalksBehindItsShieldAndThrows) {
    auto& fighter = TakeControlOf<Voridada>(Type::VORIDADA);
    const float before = fighter.X();
    // Block stays held while the fighter walks, which with fingers takes both thumbs at once.
    SetAction(Key::Q, true);
    StartSteering(Key::D, {1, 0});
    RunSeconds(1);
    EXPECT_TRUE(fighter.CanBlockAttack());
    EXPECT_GT(fighter.X(), before + 0.8f);
    StopSteering(Key::D);
    SetAction(Key::Q, false);
    RunSeconds(1);

    // The target stands at the fighter's own depth, in the line of the throw.
    Unit& enemy = Target(fighter.X() + 5, fighter.Y());
    SpecialMove(1);
    EXPECT_GE(NextWound(enemy), 4 * fighter.spearDamage);
}

TEST_P(ControlsTest, AMinerMinesWithTheFirstActionAndFightsWithTheSecond) {
    const Vec3 mine = Game::instance->mines.front()->Position();
    // One step to the left of the mine, within reach of the pick.
    auto& miner = TakeControlOf<Miner>(Type::MINER, mine.x - 1, mine.y);
    SetAction(Key::SPACE, true);
    EXPECT_TRUE(RunUntil([&] { return miner.IsBagFull(); }, 4));
    SetAction(Key::SPACE, false);
    RunSeconds(1);

    Unit& enemy = Target(miner.X() + miner.directionFacing, miner.Y());
    Act(Key::Q);
    EXPECT_GT(NextWound(enemy), 0);

    StartSteering(Key::A, {-1, 0});
    // Home lies to the left. A full bag holds 100 and the player starts with nothing, so exactly
    // 100 shows that the whole load was delivered.
    EXPECT_TRUE(RunUntil([] { return Player().gold == 100; }, 6));
}

TEST_P(ControlsTest, AMageBlastsAndSummons) {
    auto& mage = TakeControlOf<Razereva>(Type::RAZEREVA);
    RunSeconds(4);
    // Counted just before the key press, so that minions the mage may already have do not matter.
    const auto minionsBefore = mage.minions.size();
    Act(Key::Q);
    RunSeconds(1.5f);
    EXPECT_EQ(mage.minions.size(), minionsBefore + 1);

    // Otherwise a minion could strike the wound that is meant to show the blast.
    for (Unit* minion : mage.minions) minion->RemoveWithoutKilling();
    Unit& enemy = Target(mage.X() + 3 * mage.directionFacing);
    enemy.FaceDirection(-mage.directionFacing);
    Act(Key::SPACE);
    EXPECT_EQ(NextWound(enemy), 4 * mage.stunDamage);
}

TEST_P(ControlsTest, EitherArcherHasTheBowsPanelShootsWhileWalkingAndTheCameraCanFollowTheArrow) {
    for (const Type type : {Type::ARCHER, Type::ARCHER_ELITE}) {
        SCOPED_TRACE(EnumName(type));
        ArcherControls& panel = *Hud::instance->archerControls;
        auto& archer = TakeControlOf<Archer>(type);
        EXPECT_EQ(Hud::instance->currentControls, &panel);
        const float before = archer.X();
        StartSteering(Key::A, {-1, 0});
        // The archer walks left while it aims right, so it must keep facing 1 although its x
        // falls.
        const Vec2 pointer = DrawBow(archer);
        EXPECT_GT(archer.drawPower, 0.95f);
        EXPECT_EQ(archer.directionFacing, 1);
        EXPECT_NEAR(archer.currentAim, 14, 3);
        EXPECT_LT(archer.X(), before - 1);
        Send(Event::FINGER_UP, Pointer(), pointer);
        StopSteering(Key::A);
        // Read after the release, since the panel learns of the arrow when it is shot.
        const Object* arrow = panel.arrow;
        ASSERT_TRUE(arrow);

        const Vec2 cameraButton = CentreOf(panel.arrowCam->GetObject());
        // The button stays down for the whole flight: the camera follows the arrow while it is
        // held, and the press must not draw the bow again.
        Send(Event::FINGER_DOWN, Pointer(), cameraButton);
        RunSeconds(2);
        EXPECT_GT(arrow->Position().x, archer.X() + 10);
        EXPECT_NEAR(Game::CameraX(), arrow->Position().x, 0.5);
        EXPECT_FALSE(archer.IsAttacking());
        Send(Event::FINGER_UP, Pointer(), cameraButton);
        ASSERT_TRUE(Click("UserInterface.DeselectUnit"));
        archer.RemoveWithoutKilling();
    }
}

// Bool() yields false and then true, so the tests run with keys first; the names replace the plain
// 0 and 1 in the test output.
INSTANTIATE_TEST_SUITE_P(, ControlsTest, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Keys"; });

}  // namespace
}  // namespace game
