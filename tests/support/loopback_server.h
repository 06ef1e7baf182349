#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A web server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer {
public:
    struct Options {
        /// Without one it stays silent until the client gives up.
        std::optional<std::string> body{};
        int status = 200;
        /// Speaks TLS, with a certificate that it has signed itself.
        bool isSelfSigned = false;
    };

    explicit LoopbackServer(Options answer);
    ~LoopbackServer();

    /// Such as "127.0.0.1:4711".
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    std::string Url() const { return "http://" + Address() + "/path"; }
    int Connections() const { return connections; }
    /// The whole text of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Serve(int client);

    Options options;
    int listener = -1;
    int port = 0;
    std::atomic<int> connections = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
