#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Web requests that never block a frame. Only http and https are spoken, certificates are always verified and
/// redirects are not followed. Nothing is started, and no connection opened, before the first request.
class Http {
public:
    struct Request {
        std::string url;
        /// Names and values.
        std::vector<std::pair<std::string, std::string>> headers;
        /// With a body the request is a POST, otherwise a GET.
        std::string body;
        float timeoutSeconds = 20;
        /// A longer reply is a failure.
        std::size_t longestReply = 1 << 20;
    };

    struct Reply {
        /// 0 when no whole reply came; `error` then says why.
        int status = 0;
        std::string body;
        std::string error;
    };
    using Callback = std::function<void(const Reply&)>;

    /// `done` runs once, at the top of a later frame, unless `Shutdown` comes first.
    static void Send(Request request, Callback done);
    /// A POST with the header "Content-Type: application/json".
    static void PostJson(std::string url, std::string json, Callback done, float timeoutSeconds = 20);

    /// Drops the requests under way without answering them.
    static void Shutdown();
};

}  // namespace engine
