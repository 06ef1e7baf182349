#pragma once

#include "app/session.h"
#include "engine/store/store.h"
#include "progress/chests/loot_box_data.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/shop.h"
#include "services/ads/advertisement_manager.h"
#include "support/services_test.h"

namespace game {

/// The shop's scene for a returning customer, with videos of a second and a calendar clock that the test can move.
class ShopScreenTest : public ServicesTest {
protected:
    using Item = ShopData::Item;

    ShopScreenTest() {
        WallClock::SetSource([this] { return now; });
        UseSettings(R"({"publisher": {"videoSeconds": 1}})");
        Build(R"({"SDKManager": {}, "RemoteTuningVariables": {}})").KeepAcrossScenes();
        AdvertisementManager::Init();
        RunFrames();
        Store::SetInt("hasSeenShopWelcome", 1);
    }
    ~ShopScreenTest() override {
        session.reset();
        WallClock::SetSource(nullptr);
    }

    void OpenShop(int gems = 0) {
        ShopData::GiveGems(gems, GameEvent::NONE, false, "");
        OpenScene("Shop");
        RunFrames(3);
    }

    /// Clicks what must be within reach, and lets the screen answer.
    void Press(const std::string& name, const std::string& argument = {}, float seconds = 0.4f) {
        ASSERT_TRUE(Click(name, argument)) << name << " " << argument;
        RunSeconds(seconds);
    }
    void Watch(const std::string& name) { Press(name, {}, 1.5f); }
    void StartAndCancel(const std::string& name) {
        Press(name);
        Press("CancelVideo");
    }

    static int Count(Item item) { return ShopData::GetNumberOfItemInInventory(item); }
    static bool IsShown(std::string_view object) { return Scene::FindByName(object) != nullptr; }

    double now = 1'800'000'000;
};

}  // namespace game
