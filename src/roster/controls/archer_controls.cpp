/*
 * Turns touches or the mouse into the archer's aim, draw and release. OnFrame reads the input and
 * hands it to ShootByTouch or ShootByMouse, while OnStep steers, tends the arrow camera and puts
 * the pull line away once the bow is no longer drawn. The two share isABowDraw, which says whether
 * the current press counts as a shot.
 */
#include "roster/controls/archer_controls.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/control.h"
#include "match/user_interface.h"
#include "platform/host.h"
#include "roster/units/archer.h"

namespace game {

namespace {

/// Above this share of the screen's height are the display's buttons.
constexpr float PULL_AREA_TOP = 0.9f;
// A pull of a fifth of the screen's width draws the bow fully: on a screen 1000 wide, 100 gives
// half a draw and 200 or more a full one.
constexpr float FULL_PULLS_PER_SCREEN = 5;
/// In screen points; a shorter pull has no direction to speak of.
constexpr float SHORTEST_TURNING_PULL = 10;
constexpr float LINE_DEPTH = -5;

// Measures the angle from the side the archer faces, so FaceDirection has to come first: facing
// left, a heading of (-3, 3) is taken as (3, 3). A heading behind the archer is held to straight
// up or down.
void AimAlong(Archer& archer, Vec2 heading) {
    const float elevation = DegreesOf({heading.x * archer.directionFacing, heading.y});
    archer.targetAim = Clamp(elevation, -90.f, 90.f);
}

}  // namespace

ENGINE_REGISTER(ArcherControls);

void ArcherControls::Describe(Schema<ArcherControls>& schema) {
    schema.Extends<Controls>()
        .Field("pullBackLine", &ArcherControls::pullBackLine)
        .Field("arrowCam", &ArcherControls::arrowCam)
        .Operation("ArrowCamDown", &ArcherControls::ArrowCamDown)
        .Operation("ArrowCamUp", &ArcherControls::ArrowCamUp);
}

void ArcherControls::Check(Problems& problems) const {
    problems.Require(joystick && attackButton && pullBackLine && arrowCam,
                     "the archer's panel needs its stick, its attack button, its line and its camera button");
}

Archer* ArcherControls::SteeredArcher() {
    Unit* unit = SteeredUnit();
    return unit && Steers(unit->type) ? dynamic_cast<Archer*>(unit) : nullptr;
}

void ArcherControls::OnStart() {
    joystickOrigin = joystick->LocalPosition();
    attackButtonOrigin = attackButton->Position();
    attackButton->SetActive(false);
}

void ArcherControls::OnEnable() {
    pullBackLine->SetEnabled(false);
    // Clears what an interrupted press left behind, so a pull begun before the panel was disabled
    // does not go on.
    arrowMouseDown = false;
    isABowDraw = false;
    arrowCam->GetObject().SetActive(false);
}

void ArcherControls::OnDisable() {
    if (pullBackLine) pullBackLine->SetEnabled(false);
    if (attackButton) attackButton->SetPosition(attackButtonOrigin);
}

void ArcherControls::OnStep() {
    Archer* archer = SteeredArcher();
    if (!archer) return;
    UpdateArrowCam();
    if (!archer->IsDrawing()) {
        pullBackLine->SetEnabled(false);
        // Covers a tenth of the remaining way each step, so 100 becomes 90, then 81.
        attackButton->SetPosition(Lerp(attackButton->Position(), attackButtonOrigin, 0.1f));
    }
    Steer(*archer);
}

void ArcherControls::UpdateArrowCam() {
    arrowCam->GetObject().SetActive(arrow);
    if (!arrow) {
        // Without this, a press left over from the last arrow would make the camera follow the
        // next one at once.
        arrowMouseDown = false;
    } else if (!arrow->IsActive()) {
        arrow = nullptr;
    }
}

void ArcherControls::OnFrame() {
    Archer* archer = SteeredArcher();
    if (Time::Scale() == 0 || !archer) return;
    if (platform::Host::isTouch) {
        ShootByTouch(*archer);
    } else {
        ShootByMouse(*archer);
    }
}

void ArcherControls::ShootByTouch(Archer& archer) {
    const Vec2 screen = Screen::Size();
    isTouchingJoystick = false;
    bool isPulling = false;
    for (const Touch& touch : Input::Touches()) {
        const Vec2 share = touch.position / screen;
        // Checked in every frame, not just at the start of a touch: a finger that slides out of
        // this area no longer counts as pulling, which looses the arrow below.
        if (share.x > SCREEN_DIVIDE_RATIO && share.y < PULL_AREA_TOP && !ArrowToFollow()) {
            isPulling |= Pull(archer, touch);
        } else if (share.x < SCREEN_DIVIDE_RATIO && share.y < 0.5f) {
            MoveKnobTo(touch.position);
        }
    }

    // While the camera follows an arrow, touches are not read as pulls, so a missing pull then
    // does not mean that the finger let go.
    if (isABowDraw && !isPulling && !ArrowToFollow()) {
        archer.ReleaseAttack();
        isABowDraw = false;
    }
    if (!isABowDraw) archer.targetAim = 0;
}

bool ArcherControls::Pull(Archer& archer, const Touch& touch) {
    if (touch.phase == Touch::Phase::BEGAN) {
        isABowDraw = true;
        startDrawPosition = touch.position;
        return true;
    }
    // A touch that did not begin a pull cannot take one up midway; the finger has to be lifted and
    // put down again.
    if (!isABowDraw) return false;

    // Points from the finger back to the start, as with a real string: pulling down and to the
    // left aims up and to the right.
    const Vec2 heading = startDrawPosition - touch.position;
    const float length = glm::length(heading);
    if (length > SHORTEST_TURNING_PULL) archer.FaceDirection(static_cast<int>(Sign(heading.x)));
    if (length > 0) AimAlong(archer, heading);
    archer.DrawBow(Clamp01(length * FULL_PULLS_PER_SCREEN / Screen::Size().x));
    UpdatePullBack(startDrawPosition, touch.position);
    return true;
}

void ArcherControls::UpdatePullBack(Vec2 start, Vec2 finger) {
    const Vec3 end{Camera::ScreenToWorld(finger), LINE_DEPTH};
    pullBackLine->SetEnabled(true);
    pullBackLine->points = {{Camera::ScreenToWorld(start), LINE_DEPTH}, end};
    attackButton->SetPosition(end);
}

void ArcherControls::ShootByMouse(Archer& archer) {
    // A click on a button of the display must not loose an arrow too.
    if (Input::MouseDown()) isABowDraw = !UserInterface::WasJustADamnedButton({.position = Input::MousePosition()});
    // Comes before the aim is levelled below, so the release happens while the last aim is still
    // set.
    if (Input::MouseUp()) archer.ReleaseAttack();
    if (!Input::MouseHeld() || !isABowDraw) {
        archer.targetAim = 0;
        return;
    }
    // The mouse sets no pull length, so the bow is drawn over time, and the heading runs from the
    // archer straight to the pointer.
    archer.DrawBowGradually(1);
    const Vec2 heading = Camera::ScreenToWorld(Input::MousePosition()) - Vec2(archer.Position());
    archer.FaceDirection(static_cast<int>(Sign(heading.x)));
    AimAlong(archer, heading);
}

}  // namespace game
