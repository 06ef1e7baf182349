/*
 * Holds small helpers around the gem counter: a button that leads to the gem shop, a number that
 * glides towards the balance, and a scaler that fits the counter to the screen's shape.
 */
#include "screens/shop/gems/gem_counters.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "progress/chests/loot_box_data.h"
#include "screens/loading_screen.h"
#include "screens/shop/shop.h"

namespace game {
namespace {

constexpr float CATCH_UP_PER_FRAME = 0.1f;
constexpr float NARROWEST_ASPECT = 1.3333f;

}  // namespace

ENGINE_REGISTER(GemShopButton);
ENGINE_REGISTER(GemsDisplay);
ENGINE_REGISTER(ShopCounterScaler);

void GemShopButton::Describe(Schema<GemShopButton>& schema) {
    schema.Operation("GoToGemShop", &GemShopButton::GoToGemShop);
}

void GemShopButton::GoToGemShop() {
    // Set before the scene loads, so that the shop can find it on opening.
    Shop::shouldOpenGemShop = true;
    LoadingScreen::LoadLevel("Shop"_scene, false);
}

void GemsDisplay::OnStart() {
    text = GetComponent<Text>();
    ShopData::Load();
    // A chest that the last run left half opened may hold gems.
    LootBoxData::Load();
    // Read after both loads, so the counter starts at the full balance instead of climbing to it.
    currentGems = static_cast<float>(ShopData::gems);
    Show();
}

void GemsDisplay::OnFrame() {
    // Covers a tenth of the gap each frame: from 100 towards 200 it goes to 110, then 119.
    // Rounding in Show closes the last half gem.
    currentGems = Lerp(currentGems, static_cast<float>(ShopData::gems), CATCH_UP_PER_FRAME);
    Show();
}

void GemsDisplay::Show() {
    std::string shown = std::to_string(RoundToInt(currentGems));
    if (shown != text->GetText()) text->SetText(std::move(shown));
}

void ShopCounterScaler::Describe(Schema<ShopCounterScaler>& schema) {
    schema.Field("scalingFactor", &ShopCounterScaler::scalingFactor)
        .Field("aspectRatioXOffsetFactor", &ShopCounterScaler::aspectRatioXOffsetFactor);
}

void ShopCounterScaler::OnStart() {
    // Each frame shifts from this fixed point; shifting from the current position would add up.
    originalPosition = GetObject().LocalPosition();
    OnFrame();
}

void ShopCounterScaler::OnFrame() {
    const float widening = Screen::Aspect() - NARROWEST_ASPECT;
    GetObject().SetLocalScale(Vec2(widening * scalingFactor + 1));
    // At 16:9 widening is about 0.44, so with both factors at 1 the scale and the left shift are
    // about 1.44. At 4:3 both are 1.
    GetObject().SetLocalPosition(originalPosition - Vec3(widening * aspectRatioXOffsetFactor + 1, 0, 0));
}

}  // namespace game
