#pragma once

#include <optional>

#include "platform/publisher_activity.h"

namespace game {

/// A guarded handle of an object on the host's side: a failed call goes to the log and no further, to the debug log
/// when the host refuses it.
class ActivityHandle {
public:
    using Arguments = platform::HostObject::Arguments;

    /// Unset: every call fails.
    ActivityHandle() = default;
    explicit ActivityHandle(std::shared_ptr<platform::HostObject> object) : target(std::move(object)) {}
    /// The current activity; unset on a host without one.
    static ActivityHandle Current();

    /// False when the call failed.
    bool Call(const std::string& method, const Arguments& arguments = {}) const {
        return TryCall(method, arguments).has_value();
    }

    /// The method's result, or `fallback` when the call fails or answers with another kind.
    template <class T>
    T Ask(const std::string& method, T fallback, const Arguments& arguments = {}) const {
        const std::optional<platform::HostObject::Value> answer = TryCall(method, arguments);
        if (answer && std::holds_alternative<T>(*answer)) return std::get<T>(*answer);
        if (answer) LogFailure(method, "the result is of the wrong kind");
        return fallback;
    }

private:
    std::optional<platform::HostObject::Value> TryCall(const std::string& method, const Arguments& arguments) const;
    static void LogFailure(const std::string& method, std::string_view reason);

    std::shared_ptr<platform::HostObject> target;
};

}  // namespace game
