/*
 * Drives the shop scene by its buttons and checks its tabs, the gem shop with its videos, the
 * offer wall, the redemption panel and the skins. The static requests in Shop decide which panel
 * OpenShop brings up, so tests set them beforehand. Purchases and videos run through Watch or
 * StartAndCancel, after which the gems and items in ShopData are compared with exact totals.
 * SkinsTabTest adds helpers for choosing a skin and for reading what the figure on display
 * carries.
 */
#include "screens/shop/shop_screen_test.h"

#include "battle/units/unit.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "platform/host.h"
#include "screens/shop/gems/gem_shop.h"
#include "screens/shop/gems/in_app_billing.h"
#include "screens/shop/offer_wall.h"
#include "screens/shop/skins/skin_preview.h"
#include "screens/shop/skins/skin_shop.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST_F(ShopScreenTest, TheFirstRequestedPanelOpensAndTheRequestsAreForgotten) {
    // With both requests set, the gem shop wins and opens over the items tab, and the request for
    // skins is dropped.
    Shop::shouldOpenGemShop = Shop::shouldOpenSkinShop = true;
    OpenShop();
    EXPECT_TRUE(IsShown("GemShop") && IsShown("ItemsTab") && !IsShown("SkinsTab"));
    EXPECT_FALSE(Click("GemsButton"));
    Press("ItemsButton");
    EXPECT_FALSE(IsShown("GemShop") || Click("ItemsButton"));

    Shop::shouldOpenChestsShop = true;
    OpenShop();
    EXPECT_TRUE(IsShown("ChestsTab") && !IsShown("ItemsTab") && !IsShown("GemShop"));
    // No request was set again, so the shop falls back to the items tab.
    OpenShop();
    EXPECT_TRUE(IsShown("ItemsTab") && !IsShown("Onward") && !IsShown("Welcome") && !IsShown("Redemption"));
}

TEST_F(ShopScreenTest, TheItemsButtonAsksForAnInterstitialEvenWhenTheTabIsAlreadyOpen) {
    Shop::shouldOpenGemShop = true;
    OpenShop();
    // The items tab already lies under the gem shop here, so the request must come from the press
    // and not from a change of tab. Counting from a baseline leaves out requests logged while
    // opening.
    const int before = CountInLog("Publisher: showInterstitialAd 1");
    Press("ItemsButton");
    EXPECT_EQ(CountInLog("Publisher: showInterstitialAd 1"), before + 1);
    EXPECT_FALSE(IsShown("GemShop"));
}

TEST_F(ShopScreenTest, TheArmorysDetourLeadsOnToTheMapOnce) {
    for (const char* way : {"Shop.ReadyButton", "Shop.BackButton"}) {
        // Set anew for each way out, because leaving the shop clears it.
        Shop::isBackButtonRedirectingToMap = true;
        OpenShop();
        Press(way, {}, 1);
        EXPECT_EQ(Scene::Name(), "Map") << way;
        EXPECT_FALSE(Shop::isBackButtonRedirectingToMap);
    }
}

TEST_F(ShopScreenTest, TheGiftKeysAreForDevelopmentOnly) {
    OpenShop();
    // The player's case comes first, while gems and chests are still at zero; the other order
    // would leave gifts behind.
    for (const bool isDev : {false, true}) {
        platform::Host::isDev = isDev;
        PressKey(Key::B);
        PressKey(Key::G);
        EXPECT_EQ(ShopData::gems, isDev ? 10'000 : 0);
        EXPECT_EQ(Count(Item::BASIC_LOOT_BOX), isDev ? 10 : 0);
    }
}

TEST_F(ShopScreenTest, TheCounterEndsRightWhenGemsAreSpentWhileOthersAreInTheAir) {
    OpenShop();
    ShopData::GiveGems(57, GameEvent::NONE, true, "");
    // The purchase takes 20 while the counter is still catching up with the 57, and both the
    // balance and the text must end at 37.
    Press("ItemShop.BuyItem", {}, 10);
    EXPECT_EQ(ShopData::gems, 37);
    EXPECT_TRUE(Shows("37"));
}

TEST_F(ShopScreenTest, EachPackPaysItsOwnGemsWhateverCameBefore) {
    OpenShop();
    Press("GemsButton");
    // A cancelled purchase must neither give its chests nor leave a reward for the next pack to
    // pay.
    StartAndCancel("sku_10_chests");
    EXPECT_EQ(Count(Item::BASIC_LOOT_BOX), 0);
    // The totals are cumulative: the packs pay 1, 20, 100 and 0 gems in turn.
    for (const auto& [sku, total] :
         {std::pair("sku_10_chests", 1), {"sku_no_ads", 21}, {"sku_gems_1", 121}, {"sku_powers", 121}}) {
        // The gem shop closes after each pack, so it is opened again for the next.
        Shop::OfferGems();
        Watch(sku);
        EXPECT_EQ(ShopData::gems, total) << sku;
        EXPECT_FALSE(IsShown("GemShop"));
    }
    // An identifier that no pack has changes nothing; the checks below still find the ten chests
    // of one purchase.
    InAppBilling::Purchase("sku_unknown");
    EXPECT_EQ(ShopData::gems, 121);
    EXPECT_EQ(Count(Item::BASIC_LOOT_BOX), 10);
    EXPECT_EQ(Count(Item::ZUDIREDUVE_RAGE), 2);
    EXPECT_TRUE(ShopData::hasDisabledAds);
}

TEST_F(ShopScreenTest, FiveVideosForGemsFitIntoAnHourAndASkippedOneCounts) {
    // After the year 2038, when the stored times no longer fit a signed integer.
    now = 2'300'000'000;
    OpenShop();
    Press("GemsButton");
    StartAndCancel("WatchForGems");
    // The skipped video took the first of five places, so only four of these five attempts pay, 10
    // gems each.
    for (int i = 0; i < 5; ++i) {
        now += 120;
        Shop::OfferGems();
        Watch("WatchForGems");
    }
    EXPECT_EQ(ShopData::gems, 40);
    // The oldest video was 5 * 120 = 600 seconds ago, which leaves 3000 of the hour.
    EXPECT_TRUE(Shows("Next ad available in 50 minutes"));
    // 600 + 2941 = 3541 seconds, so 59 are left; 60 more free the first place.
    now += 2941;
    RunFrames();
    EXPECT_TRUE(Shows("Next ad available in 59 seconds"));
    now += 60;
    Watch("WatchForGems");
    EXPECT_EQ(ShopData::gems, 50);

    // With the clock set back a day the stored times lie in the future, and the player must not be
    // locked out by them.
    now -= 86'400;
    Shop::OfferGems();
    RunFrames();
    EXPECT_TRUE(Shows("Watch An Ad To Earn Gems"));
}

TEST_F(ShopScreenTest, MerchandiseIsOfferedOnlyWithALink) {
    OpenShop();
    Press("GemsButton");
    EXPECT_FALSE(IsShown("Merchandise"));
    Press("ItemsButton");
    // Arrives while the gem shop is closed; the entry appears when it is opened the next time.
    Tune(R"({"amazonLink": "https://example.org/wares"})");
    Press("GemsButton");
    Press("Merchandise");
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.org/wares"));
}

TEST_F(ShopScreenTest, AnOfferWallIsGoodForOneVideo) {
    // Opens a fresh shop, picks the card of the given type and either watches its video or breaks
    // it off. The wall closes in both cases. The returned offer is read after its card is gone, so
    // it must outlive the card.
    const auto takeOffer = [this](ShopData::OfferType type, bool isWatched) {
        Shop::shouldOpenGemShop = true;
        OpenShop();
        Press("Teaser");
        const auto cards = Scene::FindAll<OfferCard>();
        const auto typeOf = [](const OfferCard* card) { return card->offer->type; };
        EXPECT_EQ(std::ranges::count(cards, ShopData::OfferType::GEMS, typeOf), 1);
        OfferCard& card = **std::ranges::find(cards, type, typeOf);
        const ShopData::Offer* offer = card.offer;
        card.Reveal();
        RunSeconds(0.4f);
        EXPECT_TRUE(Shows(std::to_string(offer->num) + "x"));
        isWatched ? Watch("OfferCard.WatchAd") : StartAndCancel("OfferCard.WatchAd");
        EXPECT_FALSE(IsShown("OfferWall"));
        return offer;
    };
    // Broken off, so it must pay nothing: the final balance equals the second offer alone.
    takeOffer(ShopData::OfferType::GEMS, false);
    const int gems = takeOffer(ShopData::OfferType::GEMS, true)->num;
    // The cast holds because the card was chosen by the type ITEMS.
    const auto* items = static_cast<const ShopData::ItemOffer*>(takeOffer(ShopData::OfferType::ITEMS, true));
    EXPECT_EQ(ShopData::gems, gems);
    EXPECT_EQ(Count(items->item), items->num);
}

TEST_F(ShopScreenTest, ARewardIsAskedForUntilTheServiceConfirmsIt) {
    const LoopbackServer server({.body = R"({"confirmation_id": "C-1"})"});
    UseSettings(R"({"rewardService": {"host": "http://)" + server.Address() + R"("}})");
    // Registered before the shop opens, since the panel is shown on opening.
    ShopData::OmbrelRedeemItem("banner", "T-1");
    OpenShop();
    RunSeconds(0.4f);
    // Without an address the panel stays and gives no thanks.
    Press("OmbrelPanel.Redeem");
    EXPECT_FALSE(IsShown("Thanks"));
    Press("Email");
    Input::Push({.type = InputEvent::Type::TEXT, .text = "commander@example.org"});
    RunFrames();
    Press("OmbrelPanel.Redeem");
    EXPECT_TRUE(IsShown("Thanks"));
    // The reply travels over a real socket, which simulated time does not wait for. Each round
    // sleeps 10 milliseconds and runs frames to take the reply in, for about ten seconds at most.
    for (int i = 0; i < 1000 && !ShopData::ombrelItemToRedeem->hasBeenRedeemed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    // Exactly one request, so the press without an address sent nothing.
    EXPECT_THAT(server.Requests(), testing::ElementsAre(HasSubstr("commander@example.org")));
    OpenShop();
    EXPECT_FALSE(IsShown("Redemption"));
}

class SkinsTabTest : public ShopScreenTest {
protected:
    void Choose(const std::string& kind, const std::string& skin) {
        Press("SkinShop.SelectUnit", kind);
        Press("SkinShop.SelectSkin", skin);
    }

    // Reads the weapon from the figure itself, so the tests see what is drawn and not merely what
    // is selected.
    static std::string SpearOnStage() {
        const auto& figure = Scene::Find<SkinShop>()->unitsToDisplays.at(SkinShop::SkinableUnit::VORIDADA)->skeleton;
        return figure->GetSkeleton().AttachmentName(Unit::SLOT_WEAPON);
    }
};

TEST_F(SkinsTabTest, ASkinIsTriedOnForNothingAndWornOnceBought) {
    Shop::shouldOpenSkinShop = true;
    OpenShop(500);
    Choose("VORIDADA", "voridadaDusk");
    EXPECT_EQ(SpearOnStage(), "dusk/spear3");
    EXPECT_TRUE(Shows("Dusk Voridada") && Shows("Immune to poison") && IsShown("Perk3"));
    for (const Slot& slot : Scene::FindByName("Rack")->GetComponent<SkeletonGraphic>()->GetSkeleton().Slots()) {
        const std::string& item = slot.attachment->name;
        // Holds for each slot both ways: the pieces of the skin being tried are white, the others
        // are not.
        EXPECT_EQ(slot.color == WHITE, item.starts_with("dusk/spear") || item.starts_with("dusk/shield")) << item;
    }
    Press("BuySkin");
    // The skin costs more than the 500 gems at hand, so the gem shop opens instead of a sale.
    EXPECT_TRUE(IsShown("GemShop"));
    Press("SkinsButton");
    Press("SkinShop.SelectUnit", "MINER");
    // Choosing another unit ends the trial, and the figure takes back what it really wears.
    EXPECT_EQ(SpearOnStage(), "upgrades/spear3");
    EXPECT_FALSE(IsShown("Perk2"));

    Choose("VORIDADA", "voridadaFrost");
    Press("BuySkin");
    // The price was 450, which leaves 50 of 500.
    EXPECT_EQ(ShopData::gems, 50);
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::VORIDADA).name, "voridadaFrost");
    for (const SkinCard* card : Scene::FindAll<SkinCard>()) {
        const bool isFrost = card->skin->name == "voridadaFrost";
        // A price is shown only on skins that cost something and are not owned yet.
        EXPECT_EQ(card->costDisplay->IsActive(), card->skin->cost > 0 && !isFrost);
    }
}

TEST_F(SkinsTabTest, TheStatueWearsASashWhileAllFiveMatch) {
    Shop::shouldOpenSkinShop = true;
    OpenShop(5000);
    for (const auto& [kind, skin] : {std::pair("MINER", "minerEmber"),
                                     {"ZUDIREDUVE", "zudireduveEmber"},
                                     {"ARCHER", "derodareEmber"},
                                     {"VORIDADA", "voridadaEmber"},
                                     {"RAZEREVA", "razerevaEmber"}}) {
        // Looked at before each purchase, the last time with four of the five matching.
        EXPECT_FALSE(IsShown("EmberSash"));
        Choose(kind, skin);
        Press("BuySkin");
    }
    EXPECT_TRUE(IsShown("EmberSash") && !IsShown("LeafSash"));
    Choose("MINER", "minerDefault");
    Press("EquipSkin");
    EXPECT_FALSE(IsShown("EmberSash"));
}

TEST_F(SkinsTabTest, AWornSkinThatTheGameHasLostIsShownAsTheFreeOne) {
    Store::SetString("skinData", R"({"currentSkins": {"VORIDADA": "voridadaGone"}})");
    Shop::shouldOpenSkinShop = true;
    OpenShop();
    Press("SkinShop.SelectUnit", "VORIDADA");
    // The stored name matches no skin; the display falls back to the free one, and equipping then
    // replaces the lost name.
    EXPECT_EQ(SpearOnStage(), "upgrades/spear3");
    Press("EquipSkin");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::VORIDADA).name, "voridadaDefault");
}

TEST_F(SkinsTabTest, ThePlainMenuEquipsOnlyWhatItCouldBuy) {
    Show("shopPrefab/SkinMenu");
    RunSeconds(0.4f);
    Press("SelectSkinMenu.ShowSkinSelection", "ARCHER");
    // Without gems the press changes nothing. The same press after the gift buys the skin and puts
    // it on, and the gems spent must equal its price.
    Press("Choice(Clone)");
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::ARCHER).cost, 0);
    ShopData::GiveGems(1000, GameEvent::NONE, false, "");
    Press("Choice(Clone)");
    EXPECT_LT(ShopData::gems, 1000);
    EXPECT_EQ(SkinData::GetCurrentSkin(UnitType::ARCHER).cost, 1000 - ShopData::gems);
}

}  // namespace
}  // namespace game
