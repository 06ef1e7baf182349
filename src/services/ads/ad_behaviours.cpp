/*
 * Components that ask for ads by themselves: on start, on a press or an enabling, and on a timer.
 * The requests end at SDKManager, directly or through ADHelper.
 */
#include "services/ads/ad_behaviours.h"

#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "services/ads/ad_helper.h"
#include "services/ads/sdk_manager.h"

namespace game {

constexpr float SECONDS_BETWEEN_INTERSTITIALS = 30;

ENGINE_REGISTER(ShowBanner);
ENGINE_REGISTER(ShowInterstitialAd);
ENGINE_REGISTER(timingInsertScreen);

void ShowBanner::OnStart() {
    SDKManager::Bridge().ShowBanner();
}

void ShowInterstitialAd::Describe(Schema<ShowInterstitialAd>& schema) {
    schema.Field("isclick", &ShowInterstitialAd::isclick).Field("strPoint", &ShowInterstitialAd::strPoint);
}

void ShowInterstitialAd::OnEnable() {
    if (!isclick) return Request();
    Button* button = GetComponent<Button>();
    // OnEnable runs again at each enabling; without the flag a second listener would be added and
    // one press would ask twice.
    if (!button || isListening) return;
    button->onClick.Add(this, [this] { Request(); });
    isListening = true;
}

void ShowInterstitialAd::Request() const {
    ADHelper::Log(strPoint);
    ADHelper::ShowInter();
}

void timingInsertScreen::OnStart() {
    // The routine has to outlive its scene. Opening that scene again would start a second loop
    // beside the first.
    GetObject().KeepAcrossScenes();
    StartRoutine(RequestForEver());
}

Routine timingInsertScreen::RequestForEver() {
    while (true) {
        co_await WaitSeconds(SECONDS_BETWEEN_INTERSTITIALS);
        Log::Debug("30秒主动插屏");
        ADHelper::ShowInter();
        co_await NextFrame();
    }
}

}  // namespace game
