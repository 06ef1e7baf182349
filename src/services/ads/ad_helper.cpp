/*
 * A static front for ads, analytics, vibration and the publisher's pages, which passes its
 * requests on to SDKManager. The bridge is looked up afresh for each call, so calls made before an
 * SDKManager exists are accepted, and later ones reach the real one. What is added here is small:
 * the log and vibration switches, delays, closing an old banner, the format of event values and
 * the parsing of the configuration.
 */
#include "services/ads/ad_helper.h"

#include <nlohmann/json.hpp>

#include "engine/store/untrusted_json.h"
#include "services/ads/sdk_manager.h"

namespace game {
namespace {

// Has to be a whole number in text form, because SDKManager::ShowVideo parses it and treats
// anything else as a failed video.
constexpr const char* VIDEO_ID = "1";
constexpr float SECONDS_PER_MILLISECOND = 0.001f;

SDKManager& Sdk() {
    return SDKManager::Bridge();
}

}  // namespace

void ADHelper::ShowVideo(std::function<void()> success, std::function<void()> fail) {
    Sdk().ShowVideo(VIDEO_ID, std::move(success), std::move(fail));
}

void ADHelper::ShowInter() {
    Sdk().ShowPage();
}

void ADHelper::ShowInter2() {
    Sdk().ShowPage2();
}

Routine ADHelper::ShowInter(float time) {
    // A `time` of 1500 waits 1.5 s. The wait is unscaled, so slowing or pausing game time does not
    // hold it up.
    co_await WaitUnscaled(time * SECONDS_PER_MILLISECOND);
    ShowInter();
}

Routine ADHelper::ShowInter2(float time) {
    co_await WaitUnscaled(time * SECONDS_PER_MILLISECOND);
    ShowInter2();
}

void ADHelper::CloseBanner() {
    Sdk().CloseBanner();
}

void ADHelper::ShowBanner() {
    CloseBanner();
    Sdk().ShowBanner();
}

void ADHelper::ShowDefaultBannerAd() {
    // Unlike its ShowBanner, the bridge's default and native banners do not close the previous
    // banner themselves.
    CloseBanner();
    Sdk().ShowDefaultBannerAd();
}

void ADHelper::ShowNativeBannerAd() {
    CloseBanner();
    Sdk().ShowNativeBannerAd();
}

void ADHelper::ShowFloatIcon() {
    Sdk().ShowFloatIconAd();
}

void ADHelper::CloseFloatIcon() {
    Sdk().CloseFloatIconAd();
}

void ADHelper::Log(std::string_view text) {
    if (isShowLog) engine::Log::Debug("{}", text);
}

void ADHelper::Vibrate(int milliseconds) {
    if (VibrateEnabled) Sdk().Vibrate(milliseconds);
}

void ADHelper::EventAnalytics(const std::string& key, const std::string& value) {
    Sdk().OnEventAnalytics(key, value);
}

void ADHelper::GameAnalytics(GameAnalyticsType type, int level) {
    // Relies on the order of the enum: A01 and all after it are reported by name under one shared
    // key, and `level` is ignored.
    if (type >= GameAnalyticsType::A01) return EventAnalytics("node_count", EnumName(type));
    // Pads the level to three digits, then the type's number follows. With type number 2, level 7
    // gives "0072", level 42 gives "0422" and level 100 gives "1002".
    const char* padding = level <= 9 ? "00" : level < 100 ? "0" : "";
    EventAnalytics(EnumName(type), fmt::format("{}{}{}", padding, level, static_cast<int>(type)));
}

std::string ADHelper::IsShowMode() {
    return Sdk().IsShowMode();
}

std::string ADHelper::IsShowModeGame() {
    return Sdk().IsShowModeGame();
}

std::string ADHelper::IsShowModeGameName() {
    return Sdk().IsShowModeGameName();
}

bool ADHelper::IsShowPrivacyPolicy() {
    return Sdk().IsShowPrivacyPolicy();
}

void ADHelper::ShowPrivacyPolicy() {
    Sdk().ShowPrivacyPolicy();
}

bool ADHelper::IsShowMoreGame() {
    return Sdk().IsShowMoreGame();
}

void ADHelper::ShowMoreGame() {
    Sdk().ShowMoreGame();
}

bool ADHelper::IsShowFeedback() {
    return Sdk().IsShowFeedback();
}

void ADHelper::ShowFeedback() {
    Sdk().ShowFeedback();
}

Json ADHelper::GetSDKConfig() {
    Json config = ParseUntrustedJson(Sdk().GetSDKConfig());
    // Any other kind, such as a list, becomes an empty object, so callers can look up fields
    // without checking.
    return config.is_object() ? config : Json::object();
}

std::string ADHelper::GetAPKChannel() {
    return Sdk().GetAPKChannel();
}

void ADHelper::OnRenderMain() {
    Sdk().OnRenderMain();
}

}  // namespace game
