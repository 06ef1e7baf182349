/*
 * Answers calls that name a method by a string. The constructor fills a map from names to
 * functions through Define, and Call looks the name up and passes the arguments on. Invoke and
 * Argument check the number and kinds of the arguments before a body runs, and a mismatch throws
 * CallError. A video's result comes later, from the interlude through Scene::Post to the receiver,
 * and isShowingVideo keeps a second video from starting until then.
 */
#include "platform/local/local_activity.h"

#include <nlohmann/json.hpp>

#include "engine/content/needed_name.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/json_file.h"
#include "platform/link_opener.h"
#include "platform/panels/host_panel.h"
#include "platform/panels/interlude.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {

using engine::operator""_template;

namespace {

using namespace engine;

constexpr const char* SCENE_THAT_QUITS = "MainMenu"_scene;
constexpr const char* POPUP_TAG = "Popup";

class Vibrator : public HostObject {
public:
    Value Call(const std::string& method, const Arguments& arguments) override {
        // plain string: a method of the host
        if (method != "cancel" || !arguments.empty()) throw CallError("the vibrator has no method " + method);
        Log::Debug("Publisher: vibration cancelled");
        return {};
    }
};

// Matches the exact alternative of the variant and converts nothing, so a method defined with int
// refuses a string. The index must be below the number of arguments, which Invoke checks first.
template <class T>
const T& Argument(const HostObject::Arguments& arguments, std::size_t index) {
    const T* argument = std::get_if<T>(&arguments[index]);
    if (!argument) throw CallError("an argument is of the wrong kind");
    return *argument;
}

// Pairs each type with its position: onEventAnalytics is defined with two strings, so its body
// gets arguments 0 and 1, each checked as a string.
template <class... Args, class Body, std::size_t... INDEX>
HostObject::Value Invoke(const Body& body, const HostObject::Arguments& arguments, std::index_sequence<INDEX...>) {
    if (arguments.size() != sizeof...(Args)) throw CallError("wrong number of arguments");
    // A body that returns void has no result to pass on, so an empty Value is returned after it.
    if constexpr (std::is_void_v<std::invoke_result_t<Body, Args...>>) {
        body(Argument<Args>(arguments, INDEX)...);
        return {};
    } else {
        return body(Argument<Args>(arguments, INDEX)...);
    }
}

const Settings::Publisher& Publisher() {
    return Settings::Get().publisher;
}

}  // namespace

template <class... Args, class Body>
void LocalActivity::Define(const std::string& name, Body body) {
    // The body is copied into the map, so what it captures must stay valid as long as the activity
    // does. Defining a name again replaces the earlier body.
    methods[name] = [body](const Arguments& arguments) {
        return Invoke<Args...>(body, arguments, std::index_sequence_for<Args...>());
    };
}

LocalActivity::LocalActivity() {
    DefineAds();
    DefineAnswers();
    DefinePages();
    Define("quit", [this] { Quit(); });
    Define<int>("vibrateShort", [](int milliseconds) { Log::Debug("Publisher: vibrate for {} ms", milliseconds); });
    // The return type is spelled out so that the result is a pointer to the base class and not to
    // Vibrator.
    Define<std::string>("getSystemService", [](const std::string& name) -> std::shared_ptr<HostObject> {
        if (name != "vibrator") throw CallError("there is no system service " + name);
        return std::make_shared<Vibrator>();
    });
    Define<std::string, std::string>("onEventAnalytics", [](const std::string& key, const std::string& value) {
        Platform::Analytics().CustomEvent(key, {{"value", value}});
    });
    Engine::FrameBegan().Add(this,
                             [this] { canQuit = Scene::Name() == SCENE_THAT_QUITS && !Scene::FindByTag(POPUP_TAG); });
}

HostObject::Value LocalActivity::Call(const std::string& method, const Arguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw CallError("the activity has no method " + method);
    return found->second(arguments);
}

void LocalActivity::DefineAds() {
    Define("isShowAdButton", [] { return Publisher().showsAds; });
    Define<int>("showRewardVideoAd", [this](int id) { ShowVideo(id); });
    Define<int>("showInterstitialAd", [](int kind) { Log::Debug("Publisher: showInterstitialAd {}", kind); });
    Define<std::string>("showBannerAd",
                        [](const std::string& edge) { Log::Debug("Publisher: showBannerAd {}", edge); });
    for (const char* name : {"closeBannerAd", "showDefaultBannerAd", "showNativeBannerAd", "showFloatIconAd",
                             "closeFloatIconAd", "onRenderMain"}) {
        Define(name, [name] { Log::Debug("Publisher: {}", name); });
    }
}

void LocalActivity::DefineAnswers() {
    Define("LogoIndex", [] { return Publisher().logoIndex; });
    Define("isShowMode", [] { return Publisher().showMode; });
    Define("isShowModeGame", [] { return Publisher().showModeGame; });
    Define("isShowModeGameName", [] { return Publisher().showModeGameName; });
    Define("getApkChannel", [] { return Publisher().channel; });
    Define("getSDKConf", [] { return ToLine({{"channel", Publisher().channel}, {"showsAds", Publisher().showsAds}}); });
}

void LocalActivity::DefinePages() {
    const auto definePage = [this](const char* test, const char* show, const char* link) {
        // Both methods look the link up when they are called, and so follow the settings of that
        // moment. The captured names point to literals, which outlive the closures.
        Define(test, [link] { return !Settings::Get().Link(link).empty(); });
        Define(show, [link] { LinkOpener::Open(Settings::Get().Link(link)); });
    };
    definePage("isShowPrivacyPolicy", "showPrivacyPolicy", "privacyPolicy");
    definePage("isShowMoreGame", "showMoreGame", "moreGames");
    definePage("isShowFeedback", "showFeedback", "feedback");
    Define("showRightAgeWarn", [] { HostPanel::Open("Host/AgeNotice"_template); });
}

void LocalActivity::ShowVideo(int id) {
    // The video that is running answers for a request made meanwhile.
    if (isShowingVideo) return;
    // The flag is cleared in a posted task, because a callback that ran inside Show would clear it
    // before this assignment sets it. The Ref lets the task notice that the activity is gone, in
    // which case nobody is told.
    isShowingVideo = Interlude::Show(true, [activity = Ref(this), id](bool wasWatched) {
        Scene::Post([activity, id, wasWatched] {
            if (!activity) return;
            activity->isShowingVideo = false;
            const char* message = wasWatched ? "OnShowVideoSuccessed" : "OnShowVideoFailed";
            if (activity->receiver) activity->receiver(message, std::to_string(id));
        });
    });
    // The refusal has left the flag false, so a later request can try again.
    if (!isShowingVideo) throw CallError("another ad is on the screen");
}

void LocalActivity::Quit() const {
    // Where quitting is not allowed, the request passes without an error.
    if (canQuit) HostPanel::Open("Host/QuitConfirmation"_template);
}

}  // namespace platform
