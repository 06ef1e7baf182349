#pragma once

#include "common/prelude.h"

namespace engine {
struct Touch;
}

namespace game {

class Team;
class Unit;

/// Turns taps on the field into the selection of one of the player's units, and keeps the camera on that unit.
class UserInterface : public Behaviour {
public:
    static inline Ref<UserInterface> instance;

    static void Describe(Schema<UserInterface>& schema);

    bool isUnitSelectionEnabled = true;
    /// While false, no touch counts as one on the field.
    bool isCameraMovementEnabled = true;

    /// The unit that the player steers, or none.
    Unit* UnitSelected() const { return unitSelected; }
    void SetUnitSelected(Unit* unit);
    void DeselectUnit();
    /// A second release on the field soon after the first moves the selection, or ends it.
    void PointerUpOnScrollView();
    /// Whether the touch is on something of the display, as opposed to the field.
    static bool WasJustADamnedButton(const Touch& touch);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void TrackFieldTouches();
    void HandleTouches();
    bool IsOnField(const Touch& touch) const;
    void CheckForTouchOnUnit();
    float CameraTarget() const;
    static void SpringJoystickBack();
    static void UpdateMarker(Object& marker, const Team& team);
    void HandleDebugKeys();

    Ref<Unit> unitSelected;
    /// The fingers that went down on the field.
    std::vector<int> fieldFingers;
    /// The first touch, the only one that can select, began on the field.
    bool isNonUiTouch = false;
    bool isScreenMoveSwipe = false;
    float lastTapTime = NEVER;
    bool debugKeyDown = false;
};

}  // namespace game
