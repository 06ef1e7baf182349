#pragma once

#include "common/prelude.h"

namespace game {

/// Leads from a menu to the shop's gem offers.
class GemShopButton : public Behaviour {
public:
    static void Describe(Schema<GemShopButton>& schema);

    void GoToGemShop();
};

/// Makes the text on its object a gem counter, for screens other than the shop.
class GemsDisplay : public Behaviour {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Show();

    Ref<Text> text;
    float currentGems = 0;
};

/// Enlarges the shop's counter, and moves it left, as the screen grows wider than 4:3.
class ShopCounterScaler : public Behaviour {
public:
    static void Describe(Schema<ShopCounterScaler>& schema);

    float scalingFactor = 1, aspectRatioXOffsetFactor = 1;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 originalPosition{0};
};

}  // namespace game
