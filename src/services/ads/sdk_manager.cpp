/*
 * Links the game and the publisher's activity in both directions. Requests go out as named calls
 * on currActivity, and questions have a fallback for when the call fails. Messages come back
 * through the activity's receiver to Receive. Only a rewarded video keeps state between the two:
 * ShowVideo stores a success and a failure action, and an answer, a failed call or a change of
 * scene clears both. The first instance to be created becomes Instance and lives on across scenes.
 */
#include "services/ads/sdk_manager.h"

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "platform/host.h"
#include "platform/platform.h"

namespace game {

using platform::Host;

ENGINE_REGISTER(SDKManager);

void SDKManager::Describe(Schema<SDKManager>& schema) {
    schema.Field("isPCB", &SDKManager::isPCB);
}

SDKManager& SDKManager::Bridge() {
    // OnCreate does not run for this local object, so its currActivity stays unset: calls end in
    // the debug log and questions give their fallback.
    static SDKManager unconnected;
    return Instance ? *Instance : unconnected;
}

void SDKManager::OnCreate() {
    // A second copy, as when its scene is opened again, must leave before it replaces Instance or
    // subscribes to scene loads.
    if (Instance) return GetObject().DestroyNow();
    Instance = this;
    GetObject().KeepAcrossScenes();
    // The actions of a pending video belong to the scene that asked for it.
    Scene::Loaded().Add(this, [this] { ForgetVideo(); });

    if (!Host::hasPublisher) return;
    currActivity = ActivityHandle::Current();
    if (const auto& activity = platform::Platform::services.activity) {
        // The receiver captures nothing and looks up Instance for each message, so a message
        // without a bridge is dropped.
        activity->receiver = [](const std::string& method, const std::string& argument) {
            if (Instance) Instance->Receive(method, argument);
        };
    }
}

void SDKManager::OnFrame() {
    if (!Input::KeyDown(Key::ESCAPE)) return;
    if (Host::hasPublisher) {
        currActivity.Call("quit");
    } else {
        Log::Debug("quit");
    }
}

void SDKManager::ShowVideo(const std::string& id, std::function<void()> on_successed, std::function<void()> on_failed) {
    // Without a publisher GetSwitch is false, so here too the success action runs at once and
    // nothing is stored.
    if (isPCB || !GetSwitch()) {
        if (on_successed) on_successed();
        return;
    }
    // Callers do not need the id that comes with an answer. The wrapper drops it and also copes
    // with an action that was not given.
    const auto ignoringId = [](std::function<void()> action) {
        return [action = std::move(action)](const std::string&) {
            if (action) action();
        };
    };
    // Replaces the actions of a request still pending, which then never run. They are stored
    // before the call below, so that an answer arriving during it finds them.
    ON_VIDEO_SUCCESSED = ignoringId(std::move(on_successed));
    ON_VIDEO_FAILED = ignoringId(std::move(on_failed));

    // The host is sent a number, so "1" goes out as 1; text that does not parse ends as a failed
    // video without a call.
    const std::optional<int> number = ParseInteger(id);
    if (!number) Log::Debug("The video identifier \"{}\" is not a number", id);
    // No answer will ever come, and whoever asked may have paused the game for it.
    if (!number || !currActivity.Call("showRewardVideoAd", {*number})) OnShowVideoFailed(id);
}

void SDKManager::Receive(const std::string& method, const std::string& argument) {
    // The names must match the host's messages exactly; an unknown one is logged and otherwise
    // ignored.
    if (method == "OnShowVideoSuccessed") return OnShowVideoSuccessed(argument);
    if (method == "OnShowVideoFailed") return OnShowVideoFailed(argument);
    if (method == "callback") return callback(argument);
    Log::Debug("The SDK sent the unknown message {}", method);
}

void SDKManager::OnShowVideoSuccessed(const std::string& id) {
    EndVideo(ON_VIDEO_SUCCESSED, id);
}

void SDKManager::OnShowVideoFailed(const std::string& id) {
    EndVideo(ON_VIDEO_FAILED, id);
}

void SDKManager::callback(const std::string& resultStr) {
    Log::Debug("result string = {0}.....", resultStr);
}

// `action` is taken by value on purpose: a reference to the stored member would be emptied by
// ForgetVideo before it could run.
void SDKManager::EndVideo(AD_CALLBACK action, const std::string& id) {
    // First, because the action may ask for the next video.
    ForgetVideo();
    // Empty when nothing is pending, as with a second answer or one that comes after a change of
    // scene.
    if (action) action(id);
}

void SDKManager::ForgetVideo() {
    ON_VIDEO_SUCCESSED = nullptr;
    ON_VIDEO_FAILED = nullptr;
}

bool SDKManager::GetSwitch() const {
    // A failed call or an answer that is not a bool counts as off, and ShowVideo then grants
    // success without a video.
    return Host::hasPublisher && currActivity.Ask("isShowAdButton", false);
}

void SDKManager::ShowPage() const {
    if (Host::hasPublisher) currActivity.Call("showInterstitialAd", {1});
}

void SDKManager::ShowPage2() const {
    if (Host::hasPublisher) currActivity.Call("showInterstitialAd", {2});
}

void SDKManager::ShowBanner() const {
    // Call is true when the call went through, whatever the host answered. If closing fails, no
    // new banner is requested, so two cannot stack up.
    if (Host::hasPublisher && currActivity.Call("closeBannerAd")) currActivity.Call("showBannerAd", {"BOTTOM"});
}

void SDKManager::CloseBanner() const {
    if (Host::hasPublisher) currActivity.Call("closeBannerAd");
    Log::Debug("关闭banner");
}

void SDKManager::ShowDefaultBannerAd() const {
    // This and the calls below do not check for a publisher: on an unset handle they only write to
    // the debug log.
    currActivity.Call("showDefaultBannerAd");
}

void SDKManager::ShowNativeBannerAd() const {
    currActivity.Call("showNativeBannerAd");
}

void SDKManager::ShowFloatIconAd() const {
    currActivity.Call("showFloatIconAd");
}

void SDKManager::CloseFloatIconAd() const {
    currActivity.Call("closeFloatIconAd");
}

void SDKManager::OnRenderMain() const {
    currActivity.Call("onRenderMain");
}

std::string SDKManager::IsShowMode() const {
    // The fallback is also used when the answer is not a string.
    return currActivity.Ask<std::string>("isShowMode", "1");
}

std::string SDKManager::IsShowModeGame() const {
    return currActivity.Ask<std::string>("isShowModeGame", "11");
}

std::string SDKManager::IsShowModeGameName() const {
    return currActivity.Ask<std::string>("isShowModeGameName", "5");
}

std::string SDKManager::GetSDKConfig() const {
    return currActivity.Ask<std::string>("getSDKConf", "");
}

std::string SDKManager::GetAPKChannel() const {
    return currActivity.Ask<std::string>("getApkChannel", "");
}

bool SDKManager::IsShowMoreGame() const {
    return currActivity.Ask("isShowMoreGame", false);
}

void SDKManager::ShowMoreGame() const {
    currActivity.Call("showMoreGame");
}

bool SDKManager::IsShowPrivacyPolicy() const {
    return currActivity.Ask("isShowPrivacyPolicy", false);
}

void SDKManager::ShowPrivacyPolicy() const {
    currActivity.Call("showPrivacyPolicy");
}

bool SDKManager::IsShowFeedback() const {
    return currActivity.Ask("isShowFeedback", false);
}

void SDKManager::ShowFeedback() const {
    currActivity.Call("showFeedback");
}

void SDKManager::OnEventAnalytics(const std::string& key, const std::string& value) const {
    currActivity.Call("onEventAnalytics", {key, value});
}

void SDKManager::Vibrate(int milliseconds) const {
    currActivity.Call("vibrateShort", {milliseconds});
}

void SDKManager::CancelVirate() const {
    // The answer is itself an object of the host, so it gets its own guarded handle. The fallback
    // is a null pointer, and then nothing is cancelled.
    const auto vibrator = currActivity.Ask<std::shared_ptr<platform::HostObject>>("getSystemService", {}, {"vibrator"});
    if (vibrator) ActivityHandle(vibrator).Call("cancel");  // plain string: a method of the host
}

}  // namespace game
