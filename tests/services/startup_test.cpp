/*
 * Plays the start of the game: the advice screen, the change to the main menu, the back key and a
 * run of the services. The last test works in a child process whose kernel filter forbids sockets,
 * so it needs Linux.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "services/ads/ad_helper.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/brindak_analytics.h"
#include "services/games/google_play_manager.h"
#include "services/remote_tuning_variables.h"
#include "support/services_test.h"

namespace {

using namespace game;

class StartupTest : public ServicesTest {
protected:
    bool StartGame() {
        OpenScene("Startup");
        // This limit and the test's check that the clock has reached 1 hold the change of scene
        // between 1 and 1.1 seconds.
        return RunUntil([] { return Scene::Name() == "MainMenu"; }, 1.1f);
    }

    // The press has an effect of its own: on the main menu it closes the question if that is open,
    // so calls in a row answer true, false, true.
    bool BackKeyAsksToQuit() {
        PressKey(Key::ESCAPE);
        RunSeconds(0.5f);
        return Shows("Leave the game?");
    }
};

/// From here on, making a socket ends the process.
bool ForbidSockets() {
    // The number of the system call is loaded and compared with `SYS_socket`. On a match the jump
    // skips 0 rules and lands on the trap, otherwise it skips 1 and lands on the allowance.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(rules), rules};
    // Without the first `prctl` the kernel refuses a filter from an unprivileged process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(StartupTest, TheMainMenuFollowsTheAdviceAfterASecondWithTheServicesKept) {
    ASSERT_TRUE(StartGame());
    EXPECT_GE(Time::Now(), 1);
    EXPECT_TRUE(SDKManager::Instance && RemoteTuningVariables::instance);
    EXPECT_TRUE(AdvertisementManager::IsReady("rewardedVideoZone"));
}

TEST_F(StartupTest, TheAdviceFadesWhenTheMenuIsSlowToCome) {
    OpenScene("Startup");
    auto* init = Scene::FindByName("Init")->GetComponent<Behaviour>();
    // With the change of scene cancelled the fade can run to its end: still full at 1.9 seconds,
    // half at 2.5, gone at 3.1.
    init->CancelCall("LoadMainMenu");
    const CanvasGroup& advice = *Scene::FindByName("Bg")->GetComponent<CanvasGroup>();
    RunSeconds(1.9f);
    EXPECT_EQ(advice.alpha, 1);
    RunSeconds(0.6f);
    EXPECT_NEAR(advice.alpha, 0.5, 0.05);
    RunSeconds(0.6f);
    EXPECT_FALSE(Scene::FindByName("UIHelth"));
}

TEST_F(StartupTest, TheBackKeyAsksToQuitOnlyOnTheBareMainMenu) {
    OpenScene("Startup");
    EXPECT_FALSE(BackKeyAsksToQuit());
    RunSeconds(2);
    Object& popup = Show("Ui/Dialog");
    EXPECT_FALSE(BackKeyAsksToQuit());
    popup.DestroyNow();

    EXPECT_TRUE(BackKeyAsksToQuit());
    EXPECT_FALSE(BackKeyAsksToQuit());
    EXPECT_TRUE(BackKeyAsksToQuit());
    EXPECT_FALSE(Engine::IsQuitRequested());
    Click("ConfirmQuit");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(StartupTest, NoServiceOpensAConnection) {
    const auto useEveryService = [this] {
        if (!ForbidSockets()) _exit(2);
        UseSettings("{}");
        bool isWatched = false;
        const bool hasStarted = StartGame();
        GooglePlayManager::ShowLeaderboards();
        BrindakAnalytics::ReportEvent("Play Classic", GameEvent::KILLS);
        ADHelper::ShowVideo([&isWatched] { isWatched = true; });
        RunSeconds(35);
        _exit(hasStarted && isWatched ? 0 : 1);
    };
    // The statement runs in a child, so the filter, which cannot be lifted, stays out of the other
    // tests. Code 2 means no filter, 1 a failed start or an unwatched video; a trapped socket ends
    // the child by a signal instead.
    EXPECT_EXIT(useEveryService(), testing::ExitedWithCode(0), "");
}

}  // namespace
