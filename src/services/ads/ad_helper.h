#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/content/value.h"

namespace game {

/// The publisher's event kinds. Their numbers are part of what is reported.
// clang-format off
ENGINE_ENUM(GameAnalyticsType, none, level_start_count, level_pass_count, level_over_count, level_revive1_count,
            level_revive2_count, A01, A02, A03, A04, A05, A06, A07, A08, A09, A10, A11, A12);
// clang-format on

/// How the game asks the publisher's SDK for videos, interstitials, banners and pages.
class ADHelper {
public:
    static inline bool isShowLog = false;
    static inline bool VibrateEnabled = true;

    /// Offers a rewarded video. Without a publisher, or with its ads off, `success` runs before this returns.
    /// Otherwise one of the two runs later, once, and neither if the scene has changed meanwhile.
    static void ShowVideo(std::function<void()> success, std::function<void()> fail = {});

    static void ShowInter();
    static void ShowInter2();
    /// The same after `time` milliseconds of real time.
    static Routine ShowInter(float time);
    static Routine ShowInter2(float time);

    static void ShowBanner();
    static void CloseBanner();
    static void ShowDefaultBannerAd();
    static void ShowNativeBannerAd();
    static void ShowFloatIcon();
    static void CloseFloatIcon();

    /// Writes to the debug log only while `isShowLog` is set.
    static void Log(std::string_view text);
    static void Vibrate(int milliseconds);
    static void EventAnalytics(const std::string& key, const std::string& value);
    static void GameAnalytics(GameAnalyticsType type, int level);

    static std::string IsShowMode();
    static std::string IsShowModeGame();
    static std::string IsShowModeGameName();
    static bool IsShowPrivacyPolicy();
    static void ShowPrivacyPolicy();
    static bool IsShowMoreGame();
    static void ShowMoreGame();
    static bool IsShowFeedback();
    static void ShowFeedback();

    /// An object without fields when the SDK gives none.
    static Json GetSDKConfig();
    static std::string GetAPKChannel();
    static void OnRenderMain();
};

}  // namespace game
