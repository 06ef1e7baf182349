/*
 * Runs web requests through libcurl's multi interface, driven by a poll at the top of each frame.
 * The first Send creates the client, which holds one Transfer per request. When libcurl reports
 * one as done, its reply is posted to the scene and the transfer is erased.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <list>
#include <memory>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// One request under way.
class Transfer {
public:
    Transfer(CURLM* owner, Http::Request sent, Http::Callback callback)
        : multi(owner), request(std::move(sent)), done(std::move(callback)) {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        isStarted = easy && Configure() && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }
    // libcurl holds pointers to this object, its body text and its header list, so it must stay at
    // one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up, and the headers are
        // freed only after the handle that uses them.
        if (isStarted) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool IsStarted() const { return isStarted; }
    bool Uses(const CURL* handle) const { return easy == handle; }

    void Answer(CURLcode result) {
        Http::Reply reply;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            reply = {.status = static_cast<int>(status), .body = std::move(body)};
        } else {
            // A write error arises when Receive refuses bytes; the status stays 0 on every
            // failure.
            reply.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
        }
        // Posted instead of called, so the callback does not run inside Poll's loop or before Send
        // has returned.
        if (done) Scene::Post([callback = std::move(done), reply = std::move(reply)] { callback(reply); });
    }

private:
    // libcurl takes the value as a variadic argument and expects numbers as long, hence the casts
    // and the 1L in Configure.
    template <class T>
    bool Set(CURLoption option, T value) {
        return curl_easy_setopt(easy, option, value) == CURLE_OK;
    }

    bool Configure() {
        const bool isPost = !request.body.empty();
        // The chain stops at the first option refused, and the request then counts as not started.
        // The POST data is not copied by libcurl, so `request` must outlive the transfer.
        return Set(CURLOPT_URL, request.url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_NOSIGNAL, 1L) &&
               Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000)) &&
               Set(CURLOPT_HTTPHEADER, headers) && Set(CURLOPT_WRITEFUNCTION, &Receive) &&
               Set(CURLOPT_WRITEDATA, this) &&
               (!isPost || (Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size())) &&
                            Set(CURLOPT_POSTFIELDS, request.body.data())));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes libcurl abort. With a limit of 1048576 and
        // 1048000 bytes stored, a block of 1000 is refused whole.
        if (transfer.body.size() + count > transfer.request.longestReply) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    Http::Request request;
    Http::Callback done;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    bool isStarted = false;
};

class Client : public Referable {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        Engine::FrameBegan().Add(this, [this] { Poll(); });
    }
    ~Client() override {
        // Each transfer removes itself from the multi handle, which must therefore still exist.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Start(Http::Request request, Http::Callback done) {
        Transfer& transfer = transfers.emplace_back(multi, std::move(request), std::move(done));
        if (transfer.IsStarted()) return;
        // A request that never joined the multi handle would get no message in Poll, so it is
        // answered at once.
        transfer.Answer(CURLE_FAILED_INIT);
        transfers.pop_back();
    }

private:
    void Poll() {
        if (transfers.empty()) return;
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto finished = std::ranges::find_if(
                transfers, [message](const Transfer& transfer) { return transfer.Uses(message->easy_handle); });
            // The message is valid only until its handle is removed, which the erase does, so its
            // result is read first.
            finished->Answer(message->data.result);
            transfers.erase(finished);
        }
    }

    CURLM* multi = nullptr;
    // A list, because its elements keep their addresses while others come and go.
    std::list<Transfer> transfers;
};

std::unique_ptr<Client> client;

}  // namespace

void Http::Send(Request request, Callback done) {
    if (!client) client = std::make_unique<Client>();
    client->Start(std::move(request), std::move(done));
}

void Http::PostJson(std::string url, std::string json, Callback done, float timeoutSeconds) {
    Send({.url = std::move(url),
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(json),
          .timeoutSeconds = timeoutSeconds},
         std::move(done));
}

void Http::Shutdown() {
    client.reset();
}

}  // namespace engine
