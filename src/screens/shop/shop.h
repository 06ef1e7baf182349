#pragma once

#include "common/prelude.h"

namespace game {

class OpenLootBoxScreen;

/// The root of the shop, as a scene or over a battle. It owns the gem counter.
class Shop : public Behaviour {
public:
    /// The open shop, or none.
    static inline Ref<Shop> instance;
    /// Each chooses the panel that the next shop opens with.
    static inline bool shouldOpenGemShop = false, shouldOpenSkinShop = false, shouldOpenChestsShop = false;
    /// The armory has sent the player here on the way to the map.
    static inline bool isBackButtonRedirectingToMap = false;

    Ref<Text> gemsText;
    /// The counter's shown value.
    float gems = 0;
    /// The gem shop opens over whichever of the three tabs is showing.
    Ref<Object> gemShop, itemMenu, skinMenu, chestsMenu;
    Ref<Button> shopButton, skinButton, chestsButton, gemButton;
    /// Optional twins of those four, kept in the same state.
    Ref<Button> shopButtonLocalized, skinButtonLocalized, chestButtonLocalized, gemButtonLocalized;
    Ref<Object> readyButton;
    Ref<OpenLootBoxScreen> openLootBoxScreen;
    /// The page of help.
    Ref<Object> aaaa;
    /// Set by a pack's card, for the grant that follows: it changes how many gems that pays.
    std::string videoBuyGem;

    static void Describe(Schema<Shop>& schema);

    /// Brings up the gem offers, if a shop is open: the answer to a price that the player cannot pay.
    static void OfferGems() {
        if (instance && instance->gemShop) instance->gemShop->SetActive(true);
    }
    static bool IsOverBattle();
    /// Loads the scene that the player came from.
    static void ReturnToPreviousScene();

    void BackButton();
    void ReadyButton();
    void OpenItems() { OpenTab(*itemMenu); }
    void OpenSkins() { OpenTab(*skinMenu); }
    void OpenChests() { OpenTab(*chestsMenu); }
    /// Opens the gem shop.
    void ClickStats();
    /// Asks for an interstitial.
    void OnClick();
    /// Show and hide the page of help.
    void aaa() { aaaa->SetActive(true); }
    void bbbb() { aaaa->SetActive(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OpenTab(const Object& tab);
    void OpenRequestedPanel();
    void CloseOverBattle();
    void ShowGems();
    void UpdateTabButtons();

    float gemVelocity = 0;
};

/// Shows a tab's lit face in front of its button while that is locked, as the open tab's is.
class ShopTab : public Behaviour {
public:
    static void Describe(Schema<ShopTab>& schema);

    Ref<Button> button;
    Ref<Object> lit;

protected:
    void OnLateFrame() override;
};

}  // namespace game
