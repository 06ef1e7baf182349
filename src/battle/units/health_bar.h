#pragma once

#include "common/prelude.h"

namespace game {

class Unit;

/// The bar over a hurt unit, with an icon for its status effect.
class HealthBar : public Behaviour {
public:
    /// The share of the way to the true health that the fill covers in a frame.
    static constexpr float EASING = 0.1f;

    static void Describe(Schema<HealthBar>& schema);

    Ref<Image> bar;
    Color goodColor, badColor;
    Ref<Image> statusIndicator;
    const Sprite *poison = nullptr, *slow = nullptr, *burn = nullptr;

    /// Moves the fill the share `l` of the way to `r`.
    void SetBarAmount(float r, float l);
    void UpdateStatus(const Unit& unit);
    void SetFriendly(bool isFriendly);
    bool IsShown() const { return GetObject().IsActiveSelf(); }
    void SetShown(bool shown) { GetObject().SetActive(shown); }

protected:
    void OnCreate() override;
};

}  // namespace game
