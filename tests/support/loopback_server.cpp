/*
 * Runs a small HTTP server on a thread of its own, in plain text or over TLS with a certificate
 * made on the spot. The constructor listens and starts the thread, which serves one client after
 * another until the destructor shuts the listener down. `mutex` guards the list of requests
 * between that thread and the test.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<SSL_CTX> SelfSignedContext() {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same, as self-signing requires. Signing comes last, because it
    // covers the fields set before.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes references of its own, so the key and the certificate may be freed on
    // return.
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

bool IsWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const auto end = request.find("\r\n\r\n"), length = request.find(lengthHeader);
    if (end == std::string::npos) return false;
    // With no length header `length` is `npos`, which is greater than `end`, so the blank line
    // ends the request. With a length of 5 and `end` at 100, 109 bytes are needed.
    return length > end || request.size() >= end + 4 + std::stoul(request.substr(length + lengthHeader.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(Options answer) : options(std::move(answer)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A client may hang up in the middle of an answer.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "*", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and `getsockname` reads it back.
    if (bind(listener, generic, size) || listen(listener, 4) || getsockname(listener, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
}

LoopbackServer::~LoopbackServer() {
    // Shutting down wakes the blocked `accept`, whose failure ends the loop. Closing waits for the
    // join, so the thread does not use a closed descriptor.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve(int client) {
    ++connections;
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // `BIO_NOCLOSE` leaves closing the socket to the accept loop.
    Owned<BIO> stream(BIO_new_socket(client, BIO_NOCLOSE), BIO_free_all);
    if (options.isSelfSigned) stream.reset(BIO_push(BIO_new_ssl(SelfSignedContext().get(), 0), stream.release()));

    char buffer[4096];
    std::string request;
    while (!IsWhole(request)) {
        const int count = BIO_read(stream.get(), buffer, sizeof buffer);
        if (count <= 0) return;
        request.append(buffer, count);
    }
    {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
    }
    if (!options.body) {
        // With no body set, the client gets no answer: this read waits until it sends more, hangs
        // up or 30 seconds pass.
        BIO_read(stream.get(), buffer, sizeof buffer);
        return;
    }
    const std::string reply = fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          options.status, options.body->size(), *options.body);
    BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
}
