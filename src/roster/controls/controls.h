#pragma once

#include "common/prelude.h"

namespace game {

class Unit;

/// The panel with which the player steers the selected unit: a stick and two buttons on a touch screen, else keys.
class Controls : public Behaviour {
public:
    static void Describe(Schema<Controls>& schema);
    void Check(Problems& problems) const override;

    /// The stick's knob.
    Ref<Object> joystick;
    /// Each is held while its animator is in the state "Pressed".
    Ref<Object> attackButton, blockButton;
    /// Where the knob rests.
    Vec3 joystickOrigin{0};
    bool primaryButtonIsDown = false, secondaryButtonIsDown = false;
    /// Dials over the two buttons, for a mage.
    Ref<Image> primaryCooldown, secondaryCooldown;
    /// Each tells how its move is made, and shows for the kinds that have it.
    Ref<Object> jumpHint, throwHint;
    bool isTouchingJoystick = false;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnStep() override;
    void OnFrame() override;

    /// The selected unit while it lives, or none.
    static Unit* SteeredUnit();
    /// Runs the unit where the stick, or the keys, point.
    void Steer(Unit& unit) const;
    /// Puts the knob under a finger, as far as it goes, and returns the finger's offset from where it rests.
    Vec2 MoveKnobTo(Vec2 screenPoint);

private:
    void ShowActionsOf(Unit& unit);
    void ReadButtons(const Unit& unit);
    static void ActOnKeys(Unit& unit);
    void ActOnTouch(Unit& unit, Vec2 screenPoint);
    void DetectJoystickPositions(Vec2 offset);
    /// Whether the stick has just rolled from a lower diagonal to that side with the attack held. It uses the roll up.
    bool IsFireBall();

    /// When the knob was last in each sector of the gesture.
    float lastJoystickDownRightTime = 0, lastJoystickRightTime = 0;
    float lastJoystickDownLeftTime = 0, lastJoystickLeftTime = 0;
};

}  // namespace game
