/*
 * Copies the tuning service's values into one long-lived instance and then tells the listeners.
 * HandleUpdate runs once at start and again on each update the service announces: it reads all the
 * fields first, so a listener sees a complete set. Listeners sit in a static list, so they can
 * register before the instance exists.
 */
#include "services/remote_tuning_variables.h"

#include <algorithm>

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "platform/platform.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

using platform::Platform;

int Tuned(const char* key, int fallback) {
    const int value = Platform::Tuning().GetInt(key, fallback);
    ADHelper::Log(fmt::format("{}: {}", key, value));
    return value;
}

bool Tuned(const char* key, bool fallback) {
    const bool value = Platform::Tuning().GetBool(key, fallback);
    ADHelper::Log(fmt::format("{}: {}", key, FlagText(value)));
    return value;
}

std::string Tuned(const char* key, const std::string& fallback) {
    std::string value = Platform::Tuning().GetString(key, fallback);
    ADHelper::Log(fmt::format("{}: {}", key, value));
    return value;
}

}  // namespace

ENGINE_REGISTER(RemoteTuningVariables);
ENGINE_REGISTER(RemotelyTuned);
ENGINE_REGISTER(DeadsThemeForMainMenu);

void RemoteTuningVariables::AddListener(RemoveVariableUpdate listener) {
    listeners.push_back(listener);
    Log::Debug("ADDED remote variable listener now we have {} listeners", listeners.size());
}

void RemoteTuningVariables::RemoveListener(RemoveVariableUpdate listener) {
    const auto found = std::ranges::find(listeners, listener.Get(), &RemoveVariableUpdate::Get);
    if (found != listeners.end()) listeners.erase(found);
    Log::Debug("REMOVED remote variable listener now we have {} listeners", listeners.size());
}

void RemoteTuningVariables::OnStart() {
    // A second copy stays but never subscribes, so its fields keep their defaults; readers go
    // through `instance`.
    if (instance) return;
    instance = this;
    GetObject().KeepAcrossScenes();
    ADHelper::Log("Setup remote tuning variables");
    Platform::Tuning().updated.Add(this, [this] { HandleUpdate(); });
    // Picks up values the service may already hold, without waiting for its next update.
    HandleUpdate();
}

void RemoteTuningVariables::HandleUpdate() {
    ADHelper::Log("Tuning variables update");
    // A fresh object supplies the fallbacks, so endessDeadsAdFrequency falls back to 2 each time,
    // not to the value of an earlier update.
    const RemoteTuningVariables defaults{};
    // The field's type picks the Tuned overload: `isChristmas` is a bool, so it goes through
    // GetBool and is logged as True or False.
    const auto read = [&](const char* key, auto field) { this->*field = Tuned(key, defaults.*field); };
    read("endessDeadsAdFrequency", &RemoteTuningVariables::endessDeadsAdFrequency);
    read("isChristmas", &RemoteTuningVariables::isChristmas);
    read("deadsThemeOnMainMenu", &RemoteTuningVariables::deadsThemeOnMainMenu);
    read("isShowingQuessamFullScreenAd", &RemoteTuningVariables::isShowingQuessamFullScreenAd);
    read("isShowingQuessamPopupAd", &RemoteTuningVariables::isShowingQuessamPopupAd);
    read("isForcingsUsersThroughShopInCampaign", &RemoteTuningVariables::isForcingsUsersThroughShopInCampaign);
    read("amazonLink", &RemoteTuningVariables::amazonLink);

    // A copy, because a listener may add or remove listeners.
    for (RemotelyTuned* listener : std::vector(listeners)) {
        // An earlier listener in this pass may have destroyed this one, which leaves its Ref null.
        if (listener) listener->RemoteVariablesUpdated();
    }
}

void RemotelyTuned::OnStart() {
    RemoteTuningVariables::AddListener(this);
}

void RemotelyTuned::OnDestroy() {
    RemoteTuningVariables::RemoveListener(this);
}

void DeadsThemeForMainMenu::RemoteVariablesUpdated() {
    const RemoteTuningVariables* tuning = RemoteTuningVariables::instance;
    // Hiding does not unregister, since that happens in OnDestroy, so a later update can show the
    // object again.
    GetObject().SetActive(tuning && tuning->deadsThemeOnMainMenu);
}

}  // namespace game
