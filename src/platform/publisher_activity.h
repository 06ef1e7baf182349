#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// There is no such method, its arguments or its result are of the wrong kind, or it could not do its work.
class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the host's side, whose methods are called by name.
class HostObject {
public:
    using Value = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<HostObject>>;
    using Arguments = std::vector<Value>;

    virtual ~HostObject() = default;

    /// Throws `CallError`.
    virtual Value Call(const std::string& method, const Arguments& arguments) = 0;
};

/// The activity that holds the publisher's SDK.
class PublisherActivity : public HostObject {
public:
    /// Where the SDK sends its messages, at the top of a frame: a method's name and one text.
    std::function<void(const std::string& method, const std::string& argument)> receiver;
};

}  // namespace platform
