#pragma once

#include "common/prelude.h"
#include "platform/settings.h"
#include "services/ads/activity_handle.h"

namespace game {

/// The bridge to the publisher's SDK, kept for the whole run. No failure of a call reaches its caller.
class SDKManager : public Behaviour {
public:
    using AD_CALLBACK = std::function<void(const std::string& id)>;

    static void Describe(Schema<SDKManager>& schema);

    static inline Ref<SDKManager> Instance;
    /// `Instance`, or before there is one a bridge without an activity.
    static SDKManager& Bridge();

    /// Every rewarded video counts as watched at once.
    bool isPCB = false;
    std::string UMENG_KEY = platform::Settings::Get().publisher.analyticsKey;

    /// Runs one of the two, unless a later request or a change of scene comes before the SDK's answer.
    void ShowVideo(const std::string& id, std::function<void()> on_successed, std::function<void()> on_failed);
    /// The SDK's ad switch.
    bool GetSwitch() const;
    void ShowPage() const;
    void ShowPage2() const;
    void ShowBanner() const;
    void CloseBanner() const;
    void ShowDefaultBannerAd() const;
    void ShowNativeBannerAd() const;
    void ShowFloatIconAd() const;
    void CloseFloatIconAd() const;

    void OnRenderMain() const;
    std::string IsShowMode() const;
    std::string IsShowModeGame() const;
    std::string IsShowModeGameName() const;
    std::string GetSDKConfig() const;
    std::string GetAPKChannel() const;

    bool IsShowMoreGame() const;
    void ShowMoreGame() const;
    bool IsShowPrivacyPolicy() const;
    void ShowPrivacyPolicy() const;
    bool IsShowFeedback() const;
    void ShowFeedback() const;

    void OnEventAnalytics(const std::string& key, const std::string& value) const;
    void Vibrate(int milliseconds) const;
    void CancelVirate() const;

    /// The messages that the SDK sends.
    void OnShowVideoSuccessed(const std::string& id);
    void OnShowVideoFailed(const std::string& id);
    void callback(const std::string& resultStr);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Receive(const std::string& method, const std::string& argument);
    void EndVideo(AD_CALLBACK action, const std::string& id);
    void ForgetVideo();

    ActivityHandle currActivity;
    AD_CALLBACK ON_VIDEO_SUCCESSED, ON_VIDEO_FAILED;
};

}  // namespace game
