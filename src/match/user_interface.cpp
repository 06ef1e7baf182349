/*
 * Selects one of the player's units by touch, then steers the camera, the marker and the unit's
 * controls by that selection. Each frame first records which fingers went down on the field, then
 * looks for a tap if no unit is selected, and last moves the joystick and markers. The late frame
 * eases the camera towards the unit, and the fixed step shows its controls or drops it once dead.
 * The friendly team holds a copy of the selection, so changes must go through SetUnitSelected.
 */
#include "match/user_interface.h"

#include "battle/team/team.h"
#include "battle/units/health_bar.h"
#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "platform/host.h"
#include "roster/controls/archer_controls.h"

namespace game {

namespace {

/// World units a second: a faster touch is a swipe.
constexpr float SWIPE_SPEED = 5;
constexpr float DOUBLE_TAP_SECONDS = 0.6f;
constexpr float SELECTION_RADIUS = 2;
/// How far the camera looks ahead of an archer who faces the enemy.
constexpr float ARCHER_LEAD = 2.2f;
constexpr float CAMERA_EASING = 0.1f;
constexpr float CAMERA_LERP = 0.6f;
constexpr float JOYSTICK_SPRING = 0.1f;
constexpr float MARKER_EASING = 0.5f;
constexpr float MARKER_ABOVE_HEALTH_BAR = 0.5f;
constexpr float MARKER_ABOVE_FEET = 1.9f;
// Where a marker waits while its team has no unit selected.
constexpr Vec3 MARKER_PARKING{0, 10, 0};
constexpr int DEBUG_GOLD = 500;

// Subtracting the world position of the screen's origin turns the touch's screen movement into a
// world distance. A move of 0.1 units in 0.01 seconds is 10 a second, and so a swipe; the early
// return also keeps a zero time out of the division.
bool IsSwipe(const Touch& touch) {
    if (Time::Delta() == 0 || touch.phase != Touch::Phase::MOVED || touch.deltaTime == 0) return false;
    const float movement = Camera::ScreenToWorld(touch.deltaPosition).x - Camera::ScreenToWorld(Vec2(0)).x;
    return std::abs(movement / touch.deltaTime) > SWIPE_SPEED;
}

/// The first touch, in the frame in which it ends.
const Touch* Release() {
    const std::vector<Touch>& touches = Input::Touches();
    return !touches.empty() && touches.front().phase == Touch::Phase::ENDED ? &touches.front() : nullptr;
}

}  // namespace

ENGINE_REGISTER(UserInterface);

void UserInterface::Describe(Schema<UserInterface>& schema) {
    schema.Operation("DeselectUnit", &UserInterface::DeselectUnit)
        .Operation("PointerUpOnScrollView", &UserInterface::PointerUpOnScrollView);
}

void UserInterface::OnCreate() {
    instance = this;
}

void UserInterface::OnStart() {
    Game::instance->star->SetActive(false);
    Game::instance->enemyStar->SetActive(false);
}

// Tells the team as well, because UpdateMarker reads the selection from there.
void UserInterface::SetUnitSelected(Unit* unit) {
    Game::instance->friendlyTeam->SetUnitSelected(unit);
    unitSelected = unit;
}

void UserInterface::DeselectUnit() {
    SetUnitSelected(nullptr);
}

void UserInterface::OnFrame() {
    // Runs even in a pause, so that a finger that goes down then is already sorted into field or
    // display when play resumes.
    TrackFieldTouches();
    if (Game::IsPaused()) return;
    const Game& game = *Game::instance;
    // Comes before the touch handling, which runs only without a selected unit.
    if (game.winningTeam) DeselectUnit();
    if (!unitSelected) HandleTouches();
    SpringJoystickBack();
    UpdateMarker(*game.star, *game.friendlyTeam);
    UpdateMarker(*game.enemyStar, *game.enemyTeam);
}

void UserInterface::TrackFieldTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::BEGAN) continue;
        // Finger ids can come back with a later touch, so the old entry goes before the new touch
        // is judged. Entries are not removed on release, which lets the frame in which a touch
        // ends still count as on the field.
        std::erase(fieldFingers, touch.fingerId);
        if (!WasJustADamnedButton(touch)) fieldFingers.push_back(touch.fingerId);
    }
    isNonUiTouch = !Input::Touches().empty() && IsOnField(Input::Touches().front());
}

// The field itself lies under a scroll view, so a widget inside the background one does not count
// as display. Neither does a spot without a widget.
bool UserInterface::WasJustADamnedButton(const Touch& touch) {
    const Object* widget = Widgets::At(touch.position);
    return widget && widget->GetComponentInParents<ScrollView>() != Game::instance->backgroundScrollRect;
}

bool UserInterface::IsOnField(const Touch& touch) const {
    return isCameraMovementEnabled && std::ranges::find(fieldFingers, touch.fingerId) != fieldFingers.end();
}

// Runs only while no unit is selected, and so hides the controls that a previous selection left
// open.
void UserInterface::HandleTouches() {
    Hud::instance->HideUnitControls();
    for (const Touch& touch : Input::Touches()) {
        if (IsOnField(touch) && IsSwipe(touch)) isScreenMoveSwipe = true;
    }
    if (isNonUiTouch && !isScreenMoveSwipe) CheckForTouchOnUnit();
    // Cleared only after the selection check: the release that ends a swipe must still see the
    // flag, or it would select a unit.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::BEGAN || touch.phase == Touch::Phase::ENDED) isScreenMoveSwipe = false;
    }
}

void UserInterface::PointerUpOnScrollView() {
    if (!unitSelected) return;
    if (Time::Now() - lastTapTime < DOUBLE_TAP_SECONDS) {
        // The selection has to go first, since CheckForTouchOnUnit does nothing while a unit is
        // selected. If no unit is near the release, the selection simply ends.
        DeselectUnit();
        CheckForTouchOnUnit();
    }
    lastTapTime = Time::Now();
}

void UserInterface::CheckForTouchOnUnit() {
    const Touch* release = Release();
    if (!isUnitSelectionEnabled || unitSelected || !release) return;
    const Vec2 point = Camera::ScreenToWorld(release->position);
    Unit* nearest = nullptr;
    // Starting from the radius makes the limit and the search one test. With units at 1.5 and 0.8
    // the second wins; one at exactly 2 is too far, and of two equally near the earlier stays.
    float nearestDistance = SELECTION_RADIUS;
    for (Unit* unit : Game::instance->friendlyTeam->units) {
        if (!unit || unit->type == UnitType::STATUE) continue;
        const float distance = glm::distance(point, Vec2(unit->Position()));
        if (distance >= nearestDistance) continue;
        nearest = unit;
        nearestDistance = distance;
    }
    if (!nearest) return;
    SetUnitSelected(nearest);
    nearest->SelectedUnit();
}

// Covers a tenth of the remaining way each frame: from 10 away the joystick comes to 9, then 8.1.
void UserInterface::SpringJoystickBack() {
    const Controls* panel = Hud::instance->currentControls;
    if (!panel || !panel->joystick) return;
    panel->joystick->SetLocalPosition(Lerp(panel->joystick->LocalPosition(), panel->joystickOrigin, JOYSTICK_SPRING));
}

void UserInterface::UpdateMarker(Object& marker, const Team& team) {
    const Unit* unit = team.UnitSelected();
    marker.SetActive(unit != nullptr);
    if (!unit) return marker.SetPosition(MARKER_PARKING);
    const Vec3 feet = unit->Position();
    // The marker takes its order from the unit's feet, not from its own higher position, so it
    // sorts with the unit it marks.
    marker.GetComponentInChildren<Renderer>()->sortingOrder = Game::layerOrder(feet.y);
    const Vec2 above = unit->healthBar ? Vec2(unit->healthBar->Position()) + Vec2(0, MARKER_ABOVE_HEALTH_BAR)
                                       : Vec2(feet) + Vec2(0, MARKER_ABOVE_FEET);
    // Where the unit is drawn, between two steps: the marker would tremble over it otherwise.
    const Vec2 drawnAbove = above + unit->rigidbody2d->DrawOffset();
    marker.SetPosition(Lerp(marker.Position(), Vec3(drawnAbove, feet.y), MARKER_EASING));
}

void UserInterface::OnLateFrame() {
    if (Game::IsPaused() || !unitSelected) return;
    Game::instance->SetCameraPosition(Lerp(Game::CameraX(), CameraTarget(), CAMERA_EASING), CAMERA_LERP);
}

// An arrow to follow takes precedence over the unit. Otherwise an archer at 10 who faces right
// puts the target at 12.2, and other units put it at their own position.
float UserInterface::CameraTarget() const {
    if (const auto* arrow = Hud::instance->archerControls->ArrowToFollow()) return arrow->Position().x;
    const bool isArcherFacingEnemy = unitSelected->type == UnitType::ARCHER && unitSelected->directionFacing > 0;
    return unitSelected->Position().x + (isArcherFacingEnemy ? ARCHER_LEAD : 0);
}

void UserInterface::OnStep() {
    Hud& hud = *Hud::instance;
    hud.selectedUnit->SetActive(unitSelected != nullptr);
    if (!unitSelected) {
        if (platform::Host::isDev) HandleDebugKeys();
    } else if (unitSelected->IsDead()) {
        // The selection is dropped here, in the step after the death, so that camera and controls
        // do not stay with a dead unit.
        DeselectUnit();
    } else {
        hud.ActivateUnitControls(unitSelected->type);
    }
}

// After a key has acted, debugKeyDown blocks further ones until no key is held, so holding a key
// acts once and not in every step. Keys held together in the same step all act, as the block is
// tested only on entry.
void UserInterface::HandleDebugKeys() {
    if (debugKeyDown) {
        debugKeyDown = Input::AnyKeyHeld();
        return;
    }
    const auto pressed = [this](Key key) {
        if (!Input::KeyHeld(key)) return false;
        return debugKeyDown = true;
    };
    using enum UnitType;
    const std::pair<Key, UnitType> BUILD_KEYS[] = {
        {Key::DIGIT_1, NeededKind<ZUDIREDUVE>()}, {Key::DIGIT_2, NeededKind<ARCHER>()},
        {Key::DIGIT_3, NeededKind<VORIDADA>()},   {Key::DIGIT_4, NeededKind<RAZEREVA>()},
        {Key::DIGIT_5, NeededKind<GIANT>()},      {Key::DIGIT_6, NeededKind<GIANT_BOSS>()}};
    Game& game = *Game::instance;
    for (const auto& [key, type] : BUILD_KEYS) {
        if (pressed(key)) game.enemyTeam->BuildUnit(type, true);
    }
    if (pressed(Key::G)) game.friendlyTeam->gold += DEBUG_GOLD;
    if (pressed(Key::U)) game.enemyTeam->stance = Team::Stance::ATTACK;
    if (pressed(Key::I)) game.enemyTeam->stance = Team::Stance::DEFEND;
    if (pressed(Key::O)) game.enemyTeam->stance = Team::Stance::GARRISON;
    if (pressed(Key::K)) game.friendlyTeam->KillArmy();
    if (pressed(Key::L)) game.enemyTeam->KillArmy();
    if (pressed(Key::N)) game.Win();
}

}  // namespace game
