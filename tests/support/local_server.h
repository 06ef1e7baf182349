#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

/// A web server on the loopback interface for one request, which the test serves between frames.
class LocalServer {
public:
    LocalServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, plain, size) == 0 && listen(listener, 1) == 0 && getsockname(listener, plain, &size) == 0) {
            url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
        }
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() {
        close(listener);
        if (connection >= 0) close(connection);
    }

    /// Takes in what has arrived, and sends the reply once a request has begun. Without a status it stays silent.
    void Serve(int status, const std::string& body) {
        usleep(1000);
        if (connection < 0) connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        char bytes[4096];
        const ssize_t count = connection < 0 ? 0 : read(connection, bytes, sizeof bytes);
        if (count <= 0) return;
        const bool isFirst = request.empty();
        request.append(bytes, count);
        const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                  " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (isFirst && status != 0) send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    std::string url, request;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
};
