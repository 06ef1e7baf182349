/*
 * Keeps the shop's views of chests and stars current by asking LootBoxData again in each OnFrame.
 * None of them stores a count, so a change shows on the next frame without any notice being sent.
 * The button operations hold no logic of their own: they pass the request to LootBoxData or bring
 * up the opening screen.
 */
#include "screens/shop/chests/chest_menu.h"

#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/chests/loot_box_data.h"
#include "screens/shop/chests/open_loot_box_screen.h"
#include "services/ads/ad_helper.h"

namespace game {

ENGINE_REGISTER(ChestMenu);
ENGINE_REGISTER(ChestInventoryCount);
ENGINE_REGISTER(HideOrShowOpenChest);
ENGINE_REGISTER(StarsPanel);

void ChestMenu::Describe(Schema<ChestMenu>& schema) {
    schema.Field("lootBoxCount", &ChestMenu::lootBoxCount)
        .Field("numberOfStars", &ChestMenu::numberOfStars)
        .Field("collectStarChestsPanel", &ChestMenu::collectStarChestsPanel)
        .Field("buyChestsPanel", &ChestMenu::buyChestsPanel)
        .Field("videoIcon", &ChestMenu::videoIcon)
        .Operation("OpenLootBox", &ChestMenu::OpenLootBox)
        .Operation("CollectStarChests", &ChestMenu::CollectStarChests);
}

void ChestMenu::OpenLootBox() {
    ADHelper::Log("获取箱子");
    LootBoxData::OpenLootBox();
}

void ChestMenu::CollectStarChests() {
    LootBoxData::CollectStarChests();
}

void ChestMenu::OnEnable() {
    ADHelper::Log("ChestMenu");
    ADHelper::ShowBanner();
    ADHelper::ShowInter();
}

// With 3 chests owned and 2 to collect, the texts read "3" and "2 x", the collecting panel shows
// and the buying panel hides. With none owned, the buying panel and the video icon show instead.
void ChestMenu::OnFrame() {
    const int owned = LootBoxData::ChestsOwned(), toCollect = LootBoxData::GetNumberOfStarChestsToCollect();
    lootBoxCount->SetText(std::to_string(owned));
    collectStarChestsPanel->SetActive(toCollect > 0);
    numberOfStars->SetText(fmt::format("{} x", toCollect));
    buyChestsPanel->SetActive(owned == 0);
    // Only this reference may be left unset; those above are used without a test.
    if (videoIcon) videoIcon->SetActive(owned <= 0);
}

void ChestInventoryCount::Describe(Schema<ChestInventoryCount>& schema) {
    schema.Field("partToHide", &ChestInventoryCount::partToHide).Field("inventory", &ChestInventoryCount::inventory);
}

void ChestInventoryCount::OnFrame() {
    const int owned = LootBoxData::ChestsOwned();
    partToHide->SetActive(owned > 0);
    // Written even while the part is hidden, so the number is already right when it reappears.
    inventory->SetText(std::to_string(owned));
}

void HideOrShowOpenChest::Describe(Schema<HideOrShowOpenChest>& schema) {
    schema.Field("contentToShow", &HideOrShowOpenChest::contentToShow)
        .Operation("OpenChests", &HideOrShowOpenChest::OpenChests);
}

void HideOrShowOpenChest::OpenChests() {
    OpenLootBoxScreen::Show(false);
}

void HideOrShowOpenChest::OnFrame() {
    contentToShow->SetActive(LootBoxData::ChestsOwned() > 0);
}

void StarsPanel::Describe(Schema<StarsPanel>& schema) {
    schema.Field("currentStars", &StarsPanel::currentStars).Field("currentStarsBar", &StarsPanel::currentStarsBar);
}

void StarsPanel::OnFrame() {
    constexpr int GOAL = LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT;
    const int stars = LootBoxData::GetCurrentStars();
    currentStars->SetText(fmt::format("{}/{}", stars, GOAL));
    // The cast keeps the fraction. If the goal were 10, 3 stars would fill 0.3 of the bar, where
    // whole division would leave it empty until the goal was reached.
    currentStarsBar->fillAmount = static_cast<float>(stars) / GOAL;
}

}  // namespace game
