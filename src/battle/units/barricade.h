#pragma once

#include "battle/units/structure.h"

namespace game {

/// A wall of stone across the field. It belongs to no side, and nobody passes until it is broken.
class Barricade : public Structure {
public:
    /// How close to its x a unit can come.
    static constexpr float KEEP_OUT = 1.5f;

    static void Describe(Schema<Barricade>& schema);

    void Init(Team* newTeam) override;
    void CreateHealthBar() override;
    void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false) override;

protected:
    void OnFrame() override;
};

}  // namespace game
