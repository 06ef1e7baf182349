#pragma once

#include "battle/units/unit_type.h"
#include "roster/controls/controls.h"

namespace engine {
struct Touch;
}

namespace game {

class Archer;

/// The archer's panel: beside the stick, the screen is a bow string to pull back and let go; with a mouse, the bow
/// follows the pointer while the button is held.
class ArcherControls : public Controls {
public:
    /// The share of the screen's width, on the left, that belongs to the stick.
    static constexpr float SCREEN_DIVIDE_RATIO = 0.35f;

    /// The kinds that this panel steers: the archer and the elite archer. The sword fighter's panel would leave the
    /// elite's bow drawn for good, since nothing there lets go of it.
    static bool Steers(UnitType type) { return type == UnitType::ARCHER || type == UnitType::ARCHER_ELITE; }

    static void Describe(Schema<ArcherControls>& schema);
    void Check(Problems& problems) const override;

    Ref<LineRenderer> pullBackLine;
    /// Held to follow the arrow with the camera.
    Ref<Button> arrowCam;
    /// The steered unit's last projectile, until it is back in its pool.
    Ref<Object> arrow;

    /// What the camera should follow instead of the archer, or none.
    Object* ArrowToFollow() const { return arrowMouseDown ? arrow.Get() : nullptr; }
    void ArrowCamDown() { arrowMouseDown = true; }
    void ArrowCamUp() { arrowMouseDown = false; }
    /// Shows the pull between two screen points.
    void UpdatePullBack(Vec2 start, Vec2 finger);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;

private:
    static Archer* SteeredArcher();
    void UpdateArrowCam();
    void ShootByTouch(Archer& archer);
    /// True when the touch begins or continues a pull.
    bool Pull(Archer& archer, const Touch& touch);
    void ShootByMouse(Archer& archer);

    Vec3 attackButtonOrigin{0};
    Vec2 startDrawPosition{0};
    bool arrowMouseDown = false;
    bool isABowDraw = false;
};

}  // namespace game
