/*
 * Feeds tuning texts to a running game through `Tune` and checks what reaches the
 * `RemoteTuningVariables` instance, an object that listens for changes, and the log.
 */
#include "services/remote_tuning_variables.h"
#include "support/services_test.h"

namespace {

using namespace game;
using namespace testing;

using TuningTest = ServicesTest;

TEST_F(TuningTest, AChangeReachesTheListenersWhileTheGameRuns) {
    Object& first = Build(R"({"RemoteTuningVariables": {}})");
    // A second component must not take over: `instance` is still the first one when it is checked
    // below.
    Build(R"({"RemoteTuningVariables": {}})");
    Object& holder = Instantiate("Services/DeadsTheme");
    const Object& theme = *holder.Find("Theme");
    RunFrames();
    EXPECT_EQ(&RemoteTuningVariables::instance->GetObject(), &first);
    EXPECT_FALSE(theme.IsActive());

    // With the scale at zero, the change has to arrive without any game time passing.
    Time::SetScale(0);
    Tune(R"({"deadsThemeOnMainMenu": true, "endessDeadsAdFrequency": 5, "amazonLink": "https://example.org"})");
    EXPECT_TRUE(theme.IsActive());
    EXPECT_EQ(RemoteTuningVariables::instance->endessDeadsAdFrequency, 5);
    EXPECT_EQ(RemoteTuningVariables::instance->amazonLink, "https://example.org");
    Tune("{}");
    EXPECT_FALSE(theme.IsActive());

    holder.DestroyNow();
    EXPECT_THAT(LogText(), HasSubstr("REMOVED remote variable listener now we have 0 listeners"));
}

TEST_F(TuningTest, MistakesKeepTheDefaultsAndAreLogged) {
    Build(R"({"RemoteTuningVariables": {}})");
    const std::pair<std::string, const char*> cases[] = {
        {R"({"endessDeadsAdFrequency": 5)", "tuning.json is not a well-formed"},
        {std::string(20000, '[') + std::string(20000, ']'), "tuning.json is not a well-formed"},
        {R"({"endessDeadsAdFrequency": "5"})", "endessDeadsAdFrequency has the wrong type"},
        {R"({"endessDeadsAdFrequency": 4294967301})", "endessDeadsAdFrequency has the wrong type"},
    };
    for (const auto& [json, complaint] : cases) {
        // Starting from 9 tells a return to the default 2 apart from a value that was merely left
        // alone. 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a plausible 5.
        Tune(R"({"endessDeadsAdFrequency": 9})");
        const int complaints = CountInLog(complaint);
        Tune(json);
        EXPECT_EQ(RemoteTuningVariables::instance->endessDeadsAdFrequency, 2) << complaint;
        EXPECT_EQ(CountInLog(complaint), complaints + 1) << complaint;
    }
}

}  // namespace
