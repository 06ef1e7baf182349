/*
 * Turns touches or keys into orders for the selected unit. OnStep refreshes which buttons and
 * hints show, reads the buttons into two flags, acts on keys when the host has no touch, and runs
 * the unit. OnFrame fills a mage's dials and, on a touch host, handles the current touches. The
 * two loops share the button flags, which ActOnTouch reads, and isTouchingJoystick, which Steer
 * reads. The roll gesture lives in four time stamps that DetectJoystickPositions sets and TakeRoll
 * uses up. Without a living selected unit neither loop does anything.
 */
#include "roster/controls/controls.h"

#include "battle/team/team.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "match/user_interface.h"
#include "platform/host.h"
#include "progress/achievements_data.h"
#include "roster/units/miner.h"
#include "roster/units/miner_ai.h"
#include "roster/units/razereva.h"
#include "roster/units/voridada.h"
#include "roster/units/zudireduve.h"

namespace game {

namespace {

/// Of the summon button, while the mage has all the minions that it can have.
constexpr float SPENT_ALPHA = 0.4f;
using platform::Host;

constexpr float KNOB_TRAVEL = 75;
constexpr float GESTURE_TIME = 0.7f;
/// Far more than a unit's run accepts, so that a key means full speed along its axis.
constexpr float KEY_DRIVE = 100;

Zudireduve* AsJumper(Unit& unit) {
    return unit.type == UnitType::ZUDIREDUVE ? dynamic_cast<Zudireduve*>(&unit) : nullptr;
}

Voridada* AsThrower(Unit& unit) {
    const bool mayThrow = unit.type == UnitType::VORIDADA || unit.type == UnitType::VORIDADA_BRENNIC;
    return mayThrow ? dynamic_cast<Voridada*>(&unit) : nullptr;
}

bool HasSecondAction(UnitType type) {
    return type != UnitType::GIANT && type != UnitType::GIANT_LEADER && type != UnitType::RIDUD;
}

/// False for any unit but a miner that has a mine.
bool TryToMine(Unit& unit) {
    auto* miner = dynamic_cast<Miner*>(&unit);
    // For a unit without an AI the cast gets a null pointer and gives null, so the test below
    // covers that case too.
    const auto* work = dynamic_cast<MinerAi*>(unit.ai.get());
    if (!miner || !work || !work->currentMine) return false;
    miner->MineGold(work->currentMine);
    return true;
}

void SummonOrBlock(Unit& unit) {
    if (auto* mage = dynamic_cast<Razereva*>(&unit)) {
        mage->CastSummon();
    } else {
        unit.Block();
    }
}

// An inactive button counts as released, so hiding the block button also switches off its action
// on a touch screen.
bool IsHeld(const Object& button) {
    return button.IsActive() && button.GetComponent<Animator>()->IsInState("Pressed");
}

bool TakeRoll(float& diagonalTime, float& sideTime) {
    // The diagonal must come first and still be recent at the moment of the check. With the
    // diagonal at 10.0 and the side at 10.3, a check at 10.5 passes, as 0.5 is below 0.7, while
    // one at 10.8 fails.
    if (diagonalTime >= sideTime || Time::Now() - diagonalTime >= GESTURE_TIME) return false;
    // Equal times fail the test above, so one roll gives one move until the stick makes the
    // gesture again.
    diagonalTime = sideTime = 0;
    return true;
}

float KeyAxis(Key positive, Key negative) {
    // The result is 1, 0 or -1, and two opposite keys held together cancel out.
    return Input::KeyHeld(positive) - Input::KeyHeld(negative);
}

}  // namespace

ENGINE_REGISTER(Controls);

void Controls::Describe(Schema<Controls>& schema) {
    schema.Field("joystick", &Controls::joystick)
        .Field("attackButton", &Controls::attackButton)
        .Field("blockButton", &Controls::blockButton)
        .Field("primaryCooldown", &Controls::primaryCooldown)
        .Field("secondaryCooldown", &Controls::secondaryCooldown)
        .Field("jumpHint", &Controls::jumpHint)
        .Field("throwHint", &Controls::throwHint);
}

void Controls::Check(Problems& problems) const {
    problems.Require(joystick && primaryCooldown && secondaryCooldown, "a panel needs its stick and its two dials");
    for (const Object* button : {attackButton, blockButton}) {
        problems.Require(button && button->GetComponent<Animator>() && button->GetComponent<Control>(),
                         "each of a panel's two buttons needs a Control and an Animator");
    }
}

Unit* Controls::SteeredUnit() {
    Unit* unit = UserInterface::instance ? UserInterface::instance->UnitSelected() : nullptr;
    return unit && !unit->IsDead() ? unit : nullptr;
}

void Controls::OnStart() {
    // MoveKnobTo and Steer measure from this place, so it must be taken before a finger moves the
    // knob.
    joystickOrigin = joystick->LocalPosition();
    // With a keyboard they are cards that name the keys, and clicks go through them.
    for (const Object* button : {attackButton, blockButton}) button->GetComponent<Control>()->SetEnabled(Host::isTouch);
}

void Controls::OnEnable() {
    // The flags may be left from the last time the panel was in use, and ActOnTouch could act on
    // them before OnStep reads the buttons again.
    primaryButtonIsDown = false;
    secondaryButtonIsDown = false;
    if (Unit* unit = SteeredUnit()) ShowActionsOf(*unit);
}

void Controls::ShowActionsOf(Unit& unit) {
    blockButton->SetActive(HasSecondAction(unit.type));
    if (jumpHint) jumpHint->SetActive(AsJumper(unit));
    if (throwHint) throwHint->SetActive(AsThrower(unit) && !AsThrower(unit)->hasThrownSpear);
}

void Controls::OnStep() {
    Unit* unit = SteeredUnit();
    if (!unit) return;
    // A double tap can move the selection to another kind without the panel being shown anew.
    ShowActionsOf(*unit);
    // Comes after ShowActionsOf, so that a button just hidden for this kind already reads as
    // released.
    ReadButtons(*unit);
    if (!Host::isTouch) ActOnKeys(*unit);
    if (!unit->team->IsBehindWall(unit->X())) Steer(*unit);
}

// For a miner the two flags trade places: holding the attack button sets the secondary flag, which
// ActOnTouch passes to TryToMine, and the block button attacks.
void Controls::ReadButtons(const Unit& unit) {
    primaryButtonIsDown = IsHeld(*attackButton);
    secondaryButtonIsDown = IsHeld(*blockButton);
    // A miner's big button mines.
    if (unit.type == UnitType::MINER) std::swap(primaryButtonIsDown, secondaryButtonIsDown);
}

void Controls::ActOnKeys(Unit& unit) {
    if (Input::KeyHeld(Key::Q)) {
        if (unit.type == UnitType::MINER) {
            unit.Attack();
        } else {
            SummonOrBlock(unit);
        }
    }
    // TryToMine starts the mining itself when it can, so the attack is left for a miner without a
    // mine and for other units.
    if (Input::KeyHeld(Key::SPACE) && !TryToMine(unit)) unit.Attack();
    if (!Input::KeyHeld(Key::F)) return;

    if (Zudireduve* jumper = AsJumper(unit)) {
        AchievementsData::Unlock(AchievementsData::AchievementType::SWORD_JUMP);
        jumper->JumpAttack();
    } else if (Voridada* thrower = AsThrower(unit)) {
        thrower->ThrowSpear();
        AchievementsData::Unlock(AchievementsData::AchievementType::THROW_A_SPEAR);
    }
}

void Controls::Steer(Unit& unit) const {
    Vec2 drive{0};
    if (!Host::isTouch) {
        // W and D together give a direction of about (0.71, 0.71), so a diagonal asks for no more
        // than a straight run does.
        drive = Normalized(Vec2(KeyAxis(Key::D, Key::A), KeyAxis(Key::W, Key::S))) * KEY_DRIVE;
    } else if (isTouchingJoystick) {
        drive = joystick->LocalPosition() - joystickOrigin;
        // An offset shorter than 1 passes as it is and gives a slower run. A knob at (60, -45)
        // from its rest gives (0.8, -0.6).
        if (glm::length(drive) > 1) drive = Normalized(drive);
    }
    unit.Run(drive.x * unit.runPower, drive.y * unit.runPower);
}

void Controls::OnFrame() {
    Unit* unit = SteeredUnit();
    if (Time::Scale() == 0 || !unit) return;
    if (const auto* mage = dynamic_cast<Razereva*>(unit)) {
        primaryCooldown->fillAmount = 1 - mage->StunCooldown();
        secondaryCooldown->fillAmount = 1 - mage->SummonCooldown();
        blockButton->GetComponent<CanvasGroup>()->alpha = mage->HasRoomForMinion() ? 1 : SPENT_ALPHA;
    }
    if (!Host::isTouch) return;

    // Cleared each frame and set again by a touch that moves the knob, so lifting the finger
    // brings the drive back to zero.
    isTouchingJoystick = false;
    for (const Touch& touch : Input::Touches()) ActOnTouch(*unit, touch.position);
}

void Controls::ActOnTouch(Unit& unit, Vec2 screenPoint) {
    // The kind is tested before IsFireBall, because a check that succeeds uses the roll up.
    if (Voridada* thrower = AsThrower(unit); thrower && IsFireBall()) thrower->ThrowSpear();
    if (Zudireduve* jumper = AsJumper(unit); jumper && IsFireBall()) jumper->JumpAttack();

    if (primaryButtonIsDown) {
        unit.Attack();
    } else if (secondaryButtonIsDown && !TryToMine(unit)) {
        SummonOrBlock(unit);
    }

    const Vec2 middle = Screen::Size() / 2.f;
    // On a screen of 1920 by 1080 the stick answers where x is below 960 and y below 540. The roll
    // was checked above, so a gesture that this touch completes takes effect with the next touch
    // handled.
    if (screenPoint.x < middle.x && screenPoint.y < middle.y) DetectJoystickPositions(MoveKnobTo(screenPoint));
}

Vec2 Controls::MoveKnobTo(Vec2 screenPoint) {
    const Vec2 finger = joystick->Parent()->LocalToWorld().Inverse() * Camera::ScreenToWorld(screenPoint);
    const Vec2 offset = finger - Vec2(joystickOrigin);
    // Only the knob is held back, not the returned offset: a finger at (120, -90) is 150 away, and
    // the knob goes to (60, -45), at the same angle.
    const Vec2 travel = glm::length(offset) > KNOB_TRAVEL ? Normalized(offset) * KNOB_TRAVEL : offset;
    joystick->SetLocalPosition(joystickOrigin + Vec3(travel, 0));
    isTouchingJoystick = true;
    return offset;
}

void Controls::DetectJoystickPositions(Vec2 offset) {
    const float angle = DegreesOf(offset);
    // Negative angles point down, and there are gaps between the sectors. An offset of (100, -100)
    // is at -45 and marks the lower right, (100, -10) at about -6 marks the right, and (100, -50)
    // at about -27 marks nothing.
    if (angle > -60 && angle < -30) lastJoystickDownRightTime = Time::Now();
    if (angle > -150 && angle < -120) lastJoystickDownLeftTime = Time::Now();
    if (angle < -165 || angle > 165) lastJoystickLeftTime = Time::Now();
    if (angle > -15 && angle <= 0) lastJoystickRightTime = Time::Now();
}

bool Controls::IsFireBall() {
    // The button is tested first, so a roll made without it is not used up, and still counts if
    // the button goes down in time.
    return primaryButtonIsDown && (TakeRoll(lastJoystickDownRightTime, lastJoystickRightTime) ||
                                   TakeRoll(lastJoystickDownLeftTime, lastJoystickLeftTime));
}

}  // namespace game
