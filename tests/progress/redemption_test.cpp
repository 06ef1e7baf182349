/*
 * Sends reward requests to a local server and checks when a pending reward becomes redeemed. The
 * constructor leaves one reward pending, Submit writes the settings and starts the request, and
 * AwaitReply runs frames until the log shows an answer. Tests then compare the server's record of
 * requests, the log since Submit and the stored redemption state. Submit has to come first, since
 * it sets the point from which the log is read.
 */
#include <chrono>
#include <fstream>

#include "platform/settings.h"
#include "progress/progress_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string TOKEN = std::string(30, 'k') + std::string(30, '7');
const std::string CONFIRMATION = R"({"confirmation_id": "C-9"})";

class Redemption : public ProgressTest {
protected:
    // The name in the email has a letter outside ASCII, so the request test can check how it is
    // escaped.
    Redemption() {
        ShopData::OmbrelRedeemItem("cape", "T-1");
        ShopData::OmbrelSetEmail("zoë@example.org");
    }
    // Runs after each test in this fixture, while the base class with its log still exists. The
    // token must not have been logged, whatever the reply was.
    ~Redemption() override { EXPECT_THAT(LogText(), Not(HasSubstr(TOKEN))); }

    void Submit(const std::string& host, float timeoutSeconds = 20) {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when Load reads it.
        std::ofstream(dataFolder / "settings.json")
            << fmt::format(R"({{"rewardService": {{"host": "{}", "token": "{}", "timeoutSeconds": {}}}}})", host, TOKEN,
                           timeoutSeconds);
        platform::Settings::Load();
        // Noted before the request starts, so NewLog holds all of its messages and none from an
        // earlier one.
        logStart = LogText().size();
        panel->StartRoutine(ShopData::ObrelRequest());
    }

    /// Runs frames until the reply is in, and returns how many that took.
    int AwaitReply() {
        // The network works in real time, however fast frames run, so the limit is taken from a
        // steady clock. Reaching it is not reported here: the caller's own checks have to notice
        // the missing reply.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int frames = 0;
        for (; NewLog().find("Reply: ") == std::string::npos && std::chrono::steady_clock::now() < deadline; ++frames) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    std::string NewLog() const { return LogText().substr(logStart); }
    // Compares the end of the stored text, so the flag has to be the last field written.
    static bool IsRedeemed() { return Store::GetString("ombrelItemToRedeem").ends_with(R"("hasBeenRedeemed":true})"); }

    Ref<Behaviour> panel = &Object::Create("Panel").AddComponent<Behaviour>();
    std::size_t logStart = 0;
};

TEST_F(Redemption, AConfirmedRequestRedeemsTheRewardEvenAfterItsPanelHasClosed) {
    // The reply repeats the token, which gives the check in the destructor something to catch.
    const LoopbackServer server({.body = R"({"confirmation_id": "C-9", "echo": ")" + TOKEN + "\"}"});
    Submit("http://" + server.Address());
    EXPECT_FALSE(IsRedeemed());
    // The panel that runs the routine is switched off while the request is under way, and the
    // reply still has to be handled.
    panel->GetObject().SetActive(false);
    AwaitReply();

    EXPECT_TRUE(IsRedeemed());
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string request = server.Requests().front();
    EXPECT_THAT(request, StartsWith("POST /reward/add HTTP/1.1\r\n"));
    EXPECT_THAT(request, HasSubstr("\r\nContent-Type: application/json\r\n"));
    EXPECT_THAT(request, EndsWith("\r\n\r\n{\"authtoken\":\"" + TOKEN +
                                  R"(","email":"zo\u00eb@example.org","transaction_id":"T-1",)"
                                  R"("transaction_platform":"android"})"));
}

TEST_F(Redemption, AnyOtherAnswerLeavesItPending) {
    // The first answer is an error, and the second contains the right words but is not JSON. The
    // third begins with a valid confirmation, followed by 8 << 20 = 8388608 spaces, and must not
    // be accepted either.
    const LoopbackServer::Options answers[] = {{.body = R"({"error": "unknown"})", .status = 403},
                                               {.body = "<html>confirmation_id</html>"},
                                               {.body = CONFIRMATION + std::string(8 << 20, ' ')}};
    for (const auto& answer : answers) {
        const LoopbackServer server(answer);
        Submit("http://" + server.Address());
        AwaitReply();
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_THAT(NewLog(), HasSubstr("confirmation_id was not in return json"));
    }
    // The temporary server is destroyed at the end of this line, so nothing listens at the address
    // it had.
    const std::string closedPort = LoopbackServer({}).Address();
    Submit("http://" + closedPort);
    AwaitReply();
    EXPECT_THAT(NewLog(), HasSubstr("confirmation_id was not in return json"));
    EXPECT_FALSE(IsRedeemed());
}

TEST_F(Redemption, FramesGoOnWhileASilentServerTimesOut) {
    const LoopbackServer server({});
    Submit("http://" + server.Address(), 1);
    // With a one-second timeout and a pause of about a millisecond per frame, many frames fit in.
    // A request that blocked the frame loop would allow hardly any.
    EXPECT_GT(AwaitReply(), 20);
    EXPECT_THAT(NewLog(), HasSubstr("Timeout"));
    EXPECT_FALSE(IsRedeemed());
}

TEST_F(Redemption, AServerWhoseCertificateDoesNotVerifyGetsNothing) {
    const LoopbackServer server({.body = CONFIRMATION, .isSelfSigned = true});
    Submit(server.Address());
    AwaitReply();
    EXPECT_THAT(NewLog(), HasSubstr("certificate"));
    // The connection is made but no request arrives over it, so the token has not been sent.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(IsRedeemed());
}

TEST_F(Redemption, NothingIsSentWithoutASecureHost) {
    // The last host only starts with a local address. In a URL the part before the @ is user
    // information, and the host is what follows it.
    for (const char* host : {"", "http://rewards.invalid", "http://127.0.0.1:80@rewards.invalid"}) {
        Submit(host);
        RunFrames(5);
        // The whole new log is compared, so no further message, such as a reply, may appear.
        EXPECT_EQ(NewLog(), "No secure reward host is set, so the reward stays pending\n");
    }
}

}  // namespace
}  // namespace game
