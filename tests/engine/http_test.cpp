/*
 * Sends requests through Http to a loopback server and checks the replies that arrive while frames
 * run. Keep supplies the callback, which stores replies in the fixture, and Await runs frames
 * until one has landed there. The server is a local of the test, so it is still there while the
 * reply is awaited.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using engine::Http;
using namespace testing;

class HttpTest : public EngineTest {
protected:
    Http::Callback Keep() {
        return [this](const Http::Reply& reply) { replies.push_back(reply); };
    }

    // Empties the list before it waits, so call it after sending but before running a frame: a
    // reply that had already come would be thrown away and the wait would miss it.
    Http::Reply Await() {
        replies.clear();
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !replies.empty();
        });
        // A second answer to the same request would land during these frames and fail the count
        // below.
        RunFrames(5);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    std::vector<Http::Reply> replies;
};

TEST_F(HttpTest, PostsJsonAndAnswersInALaterFrame) {
    const LoopbackServer server({.body = "thanks"});
    Http::PostJson(server.Url(), R"({"a":1})", Keep());
    EXPECT_TRUE(replies.empty());
    const Http::Reply reply = Await();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "thanks");
    EXPECT_THAT(server.Requests().at(0),
                AllOf(StartsWith("POST /path "), HasSubstr("Content-Type: application/json\r\n"),
                      EndsWith("\r\n\r\n{\"a\":1}")));
}

TEST_F(HttpTest, AnswersEveryFailureOnce) {
    struct Case {
        const char* name;
        int status;
        Http::Request request;
        int expectedStatus;
    };
    // For the endless reply the server sends the nine bytes of "some text" against a limit of
    // three, which must give status 0 and not a shortened body.
    for (Case failure : {Case{"server error", 500, {}, 500}, Case{"silence", 0, {.timeoutSeconds = 0.05f}, 0},
                         Case{"endless reply", 200, {.longestReply = 3}, 0},
                         Case{"local file", 200, {.url = "file:///etc/passwd"}, 0}}) {
        SCOPED_TRACE(failure.name);
        LoopbackServer::Options answer{.status = failure.status};
        if (failure.status != 0) answer.body = "some text";
        const LoopbackServer server(answer);
        if (failure.request.url.empty()) failure.request.url = server.Url();
        Http::Send(failure.request, Keep());
        const Http::Reply reply = Await();
        EXPECT_EQ(reply.status, failure.expectedStatus);
        // A 500 is still an answer and carries no error text; status 0 must come with one.
        EXPECT_EQ(reply.error.empty(), reply.status != 0);
    }
}

TEST_F(HttpTest, ShutdownDropsWhatIsUnderWay) {
    const LoopbackServer server({.body = "late"});
    Http::Send({.url = server.Url()}, Keep());
    Http::Shutdown();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    EXPECT_TRUE(replies.empty());
}

}  // namespace
