/*
 * Runs the shop screen: its panels, its gem counter and the ways out of it. `OnStart` wakes the
 * panels, opens the requested one, loads the saved data and sets the counter. After that, each
 * frame eases the counter towards `ShopData::gemsToDisplay` and works out the tab buttons from
 * which panels are active, so code that opens a panel need not touch the buttons. Leaving goes to
 * the map, back to the battle or to the previous scene, in that order of preference.
 */
#include "screens/shop/shop.h"

#include "battle/asset_cache.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud_inventory.h"
#include "platform/host.h"
#include "screens/loading_screen.h"
#include "screens/shop/chests/open_loot_box_screen.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

// The top speed is in gems a second: by easing alone, a difference of 2,000 takes at least five
// seconds to run off.
constexpr float COUNTER_SMOOTH_TIME = 0.5f, COUNTER_TOP_SPEED = 400;
constexpr int DEVELOPMENT_GEMS = 10'000, DEVELOPMENT_CHESTS = 10;

void AnswerDevelopmentKeys() {
    if (Input::KeyDown(Key::B)) ShopData::GiveGems(DEVELOPMENT_GEMS, GameEvent::NONE, true, "Gems");
    if (Input::KeyDown(Key::G)) ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, DEVELOPMENT_CHESTS, true);
}

// Keeps a button and its localized twin in the same state; the twin may be null.
void SetInteractable(Button& button, Button* twin, bool interactable) {
    button.interactable = interactable;
    if (twin) twin->interactable = interactable;
}

}  // namespace

ENGINE_REGISTER(Shop);
ENGINE_REGISTER(ShopTab);

void Shop::Describe(Schema<Shop>& schema) {
    schema.Field("gemsText", &Shop::gemsText)
        .Field("gemShop", &Shop::gemShop)
        .Field("itemMenu", &Shop::itemMenu)
        .Field("skinMenu", &Shop::skinMenu)
        .Field("chestsMenu", &Shop::chestsMenu)
        .Field("shopButton", &Shop::shopButton)
        .Field("skinButton", &Shop::skinButton)
        .Field("chestsButton", &Shop::chestsButton)
        .Field("gemButton", &Shop::gemButton)
        .Field("shopButtonLocalized", &Shop::shopButtonLocalized)
        .Field("skinButtonLocalized", &Shop::skinButtonLocalized)
        .Field("chestButtonLocalized", &Shop::chestButtonLocalized)
        .Field("gemButtonLocalized", &Shop::gemButtonLocalized)
        .Field("readyButton", &Shop::readyButton)
        .Field("openLootBoxScreen", &Shop::openLootBoxScreen)
        .Field("aaaa", &Shop::aaaa)
        .Operation("BackButton", &Shop::BackButton)
        .Operation("ReadyButton", &Shop::ReadyButton)
        .Operation("OpenItems", &Shop::OpenItems)
        .Operation("OpenSkins", &Shop::OpenSkins)
        .Operation("OpenChests", &Shop::OpenChests)
        .Operation("ClickStats", &Shop::ClickStats)
        .Operation("OnClick", &Shop::OnClick)
        .Operation("aaa", &Shop::aaa)
        .Operation("bbbb", &Shop::bbbb);
}

void Shop::OnCreate() {
    AssetCache::Init(true);
    if (openLootBoxScreen) openLootBoxScreen->GetObject().SetActive(false);
}

void Shop::OnEnable() {
    // The button leads to the map, so it is offered when the back button would go there as well.
    readyButton->SetActive(isBackButtonRedirectingToMap);
    ADHelper::Log("shop banner");
    ADHelper::ShowBanner();
}

void Shop::OnStart() {
    instance = this;
    // Each panel sets itself up when it is first active.
    for (Object* panel : {gemShop, skinMenu, chestsMenu, itemMenu}) panel->SetActive(true);
    // The item tab is left on, so a request for the gem shop opens it over the items.
    for (Object* panel : {gemShop, skinMenu, chestsMenu}) panel->SetActive(false);
    OpenRequestedPanel();

    ShopData::Load();
    LootBoxData::Load();
    // Taken straight from the loaded data, so the counter opens on its number and does not ease
    // towards it.
    gems = ShopData::gemsToDisplay;
    ShowGems();
    LoadingScreen::HideLoadingScreen();
}

void Shop::OpenRequestedPanel() {
    // If several requests are set, the gem shop wins, then the skins, then the chests. With none,
    // the items open.
    if (shouldOpenGemShop) {
        gemShop->SetActive(true);
    } else if (shouldOpenSkinShop) {
        OpenSkins();
    } else if (shouldOpenChestsShop) {
        OpenChests();
    } else {
        OpenItems();
    }
    // All are cleared, whichever was followed, so that a request is used once.
    shouldOpenGemShop = shouldOpenSkinShop = shouldOpenChestsShop = false;
}

void Shop::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackButton();
    if (platform::Host::isDev) AnswerDevelopmentKeys();
    // Unscaled, or over a paused battle the counter would go on showing gems that have been spent.
    gems = SmoothDamp(gems, ShopData::gemsToDisplay, gemVelocity, COUNTER_SMOOTH_TIME, COUNTER_TOP_SPEED,
                      Time::UnscaledDelta());
    ShowGems();
    UpdateTabButtons();
}

void Shop::OnDestroy() {
    isBackButtonRedirectingToMap = false;
    instance = nullptr;
}

void Shop::ShowGems() {
    gemsText->SetText(std::to_string(RoundToInt(gems)));
}

// The open tab's button is switched off and the others stay on. While the gem shop covers the
// tabs, all three tab buttons work, even that of the tab beneath, and only the gem button is off.
void Shop::UpdateTabButtons() {
    const bool isCovered = gemShop->IsActiveSelf();
    SetInteractable(*shopButton, shopButtonLocalized, isCovered || !itemMenu->IsActiveSelf());
    SetInteractable(*skinButton, skinButtonLocalized, isCovered || !skinMenu->IsActiveSelf());
    SetInteractable(*chestsButton, chestButtonLocalized, isCovered || !chestsMenu->IsActiveSelf());
    SetInteractable(*gemButton, gemButtonLocalized, !isCovered);
}

void Shop::OpenTab(const Object& tab) {
    // Panels are compared by address, so the one passed in is shown and the other two are hidden.
    // The gem shop is not among them and keeps its state.
    for (Object* panel : {itemMenu, skinMenu, chestsMenu}) panel->SetActive(panel == &tab);
}

void Shop::ClickStats() {
    ADHelper::Log("ClickStats");
    gemShop->SetActive(true);
}

void Shop::OnClick() {
    ADHelper::Log("shop");  // plain string: a line of the log
    ADHelper::ShowInter();
}

bool Shop::IsOverBattle() {
    return Scene::Name() == "Game"_scene;
}

void Shop::BackButton() {
    // Tested first, so a press while a chest is opening changes nothing, and a pending redirect to
    // the map is kept for a later press.
    if (OpenLootBoxScreen::IsShowing()) return;
    // Reading the flag also clears it, so the redirect is followed once. It comes before the
    // battle test and so outranks it.
    if (std::exchange(isBackButtonRedirectingToMap, false)) {
        ReadyButton();
    } else if (IsOverBattle()) {
        CloseOverBattle();
    } else {
        ReturnToPreviousScene();
    }
}

void Shop::ReadyButton() {
    LoadingScreen::LoadLevel("Map"_scene, false);
}

void Shop::ReturnToPreviousScene() {
    // A copy, because the load overwrites it.
    const std::string previous = LoadingScreen::previousLevel;
    // With no earlier scene on record, the main menu stands in.
    LoadingScreen::LoadLevel(previous.empty() ? "MainMenu"_scene : previous, false);
}

void Shop::CloseOverBattle() {
    // The battle's inventory display is refreshed on the way out, since items may have been bought
    // here.
    if (HudInventory::instance) HudInventory::instance->UpdateInventory();
    Game::instance->CloseShop();
    // Not at once: the battle would take the same press of the back key and open its pause menu.
    GetObject().Destroy();
}

void ShopTab::Describe(Schema<ShopTab>& schema) {
    schema.Field("button", &ShopTab::button).Field("lit", &ShopTab::lit);
}

void ShopTab::OnLateFrame() {
    // A tab is lit while its button cannot be pressed, which is how `UpdateTabButtons` leaves the
    // button of the open panel.
    lit->SetActive(!button->interactable);
}

}  // namespace game
