#pragma once

#include "common/prelude.h"

namespace game {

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
    Ref<Object> gemShop;

    /// Brings up the gem offers, if a shop is open: the answer to a price that the player cannot pay.
    static void OfferGems() {
        if (instance && instance->gemShop) instance->gemShop->SetActive(true);
    }
};

}  // namespace game
