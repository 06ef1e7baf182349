#pragma once

#include "battle/units/unit.h"

namespace game {

/// What statues and barricades share: one sprite that neither moves nor suffers status effects.
class Structure : public Unit {
public:
    static void Describe(Schema<Structure>& schema);
    void Check(Problems& problems) const override;

    Ref<SpriteRenderer> renderer;

    Box RendererBounds() const override;
    /// The bounds of its first collider.
    Box ColliderBounds() const;
    void Poison(int) override {}
    void Burn() override {}
    void Slow() override {}
    void Freeze() override {}

protected:
    /// Shows the sprite at its depth, with a hidden health bar.
    void Raise();
    void OnStep() override {}
};

}  // namespace game
