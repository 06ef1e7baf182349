#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/local_server.h"

namespace {

using engine::Http;
using namespace testing;

class HttpTest : public EngineTest {
protected:
    HttpTest() { setenv("no_proxy", "*", 1); }

    Http::Callback Keep() {
        return [this](const Http::Reply& reply) { replies.push_back(reply); };
    }

    Http::Reply Await(LocalServer& server, int status, const std::string& body) {
        replies.clear();
        RunUntil([&] {
            server.Serve(status, body);
            return !replies.empty();
        });
        RunFrames(5);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    std::vector<Http::Reply> replies;
};

TEST_F(HttpTest, PostsJsonAndAnswersInALaterFrame) {
    LocalServer server;
    Http::PostJson(server.url, R"({"a":1})", Keep());
    EXPECT_TRUE(replies.empty());
    const Http::Reply reply = Await(server, 200, "thanks");
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.body, "thanks");
    EXPECT_THAT(server.request, AllOf(StartsWith("POST /path "), HasSubstr("Content-Type: application/json\r\n"),
                                      EndsWith("\r\n\r\n{\"a\":1}")));
}

TEST_F(HttpTest, AnswersEveryFailureOnce) {
    struct Case {
        const char* name;
        int status;
        Http::Request request;
        int expectedStatus;
    };
    for (Case failure : {Case{"server error", 500, {}, 500}, Case{"silence", 0, {.timeoutSeconds = 0.05f}, 0},
                         Case{"endless reply", 200, {.longestReply = 3}, 0},
                         Case{"local file", 200, {.url = "file:///etc/passwd"}, 0}}) {
        SCOPED_TRACE(failure.name);
        LocalServer server;
        if (failure.request.url.empty()) failure.request.url = server.url;
        Http::Send(failure.request, Keep());
        const Http::Reply reply = Await(server, failure.status, "some text");
        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_EQ(reply.status, failure.expectedStatus);
        EXPECT_EQ(reply.error.empty(), reply.status != 0);
    }
}

TEST_F(HttpTest, ShutdownDropsWhatIsUnderWay) {
    LocalServer server;
    Http::Send({.url = server.url}, Keep());
    RunFrames();
    Http::Shutdown();
    server.Serve(200, "late");
    RunFrames(5);
    EXPECT_TRUE(replies.empty());
}

}  // namespace
