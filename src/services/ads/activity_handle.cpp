#include "services/ads/activity_handle.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace game {

ActivityHandle ActivityHandle::Current() {
    if (!platform::Platform::services.activity) LogFailure("currentActivity", "this host has no activity");
    return ActivityHandle(platform::Platform::services.activity);
}

std::optional<platform::HostObject::Value> ActivityHandle::TryCall(const std::string& method,
                                                                   const Arguments& arguments) const {
    try {
        if (target) return target->Call(method, arguments);
        LogFailure(method, "the handle is unset");
    } catch (const platform::CallError& failure) {
        LogFailure(method, failure.what());
    } catch (const std::exception& failure) {
        // Not a refusal of the host but a fault on our side of it, such as a broken panel: that must be seen.
        engine::Log::Error("{} failed: {}", method, failure.what());
    }
    return std::nullopt;
}

void ActivityHandle::LogFailure(const std::string& method, std::string_view reason) {
    engine::Log::Debug("{} failed: {}", method, reason);
}

}  // namespace game
