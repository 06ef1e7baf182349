/*
 * Offers a video that pays the match's gem reward a second time. The button stays only if a video
 * is ready at the start, and the callback hides it whether or not the video was finished, but pays
 * only if it was.
 */
#include "screens/shop/gems/gem_bonus_for_watching_ad_menu.h"

#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/panels/win_menu.h"
#include "screens/shop/reward_effects.h"
#include "screens/shop/rewarded_video.h"
#include "services/ads/forced_ads.h"

namespace game {
namespace {

void DoubleReward(int reward) {
    ShowForcedAd::justDoubledGemsSoProbablyShouldNotShowAForcedAd = true;
    const Object* winScreen = Hud::instance ? Hud::instance->winScreen.Get() : nullptr;
    if (const WinMenu* menu = winScreen ? winScreen->GetComponent<WinMenu>() : nullptr) {
        menu->gemsText->SetText(std::to_string(2 * reward));
    }
    // Gives the reward once more, not twice: for 25 gems, 25 are granted here while the text shows
    // 50.
    ShopData::GiveGems(reward, GameEvent::GEMS_FROM_DOUBLED_REWARD, false, "Gems");
    GemRewardEffect::Play(reward, 2 * reward, nullptr);
}

}  // namespace

ENGINE_REGISTER(GemBonusForWatchingAdMenu);

void GemBonusForWatchingAdMenu::Describe(Schema<GemBonusForWatchingAdMenu>& schema) {
    schema.Operation("WatchAd", &GemBonusForWatchingAdMenu::WatchAd);
}

void GemBonusForWatchingAdMenu::OnStart() {
    GetObject().SetActive(RewardedVideo::IsReady());
}

void GemBonusForWatchingAdMenu::WatchAd() {
    // The reward is copied at the press, and the button is held by a Ref and tested, as it may be
    // gone when the video ends.
    RewardedVideo::Show([button = Ref(&GetObject()), reward = Game::instance->gemReward](bool isFinished) {
        Log::Debug("Ad finished so double our gem reward");
        if (button) button->SetActive(false);
        if (isFinished) DoubleReward(reward);
    });
}

}  // namespace game
