/*
 * Runs animators built from JSON and checks what they do to a child called Part. Each test calls
 * Make, which also fills the shared part reference, then sets flags, triggers or activity and lets
 * frames pass before it looks at positions and states.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

using namespace engine;

class AnimatorTest : public EngineTest {
protected:
    // The fields go straight into the Animator's JSON object, so tests write them without outer
    // braces.
    Animator& Make(const std::string& fields) {
        Object& object = Build(R"({"Animator": {)" + fields + R"(}, "children": [{"name": "Part"}]})");
        part = object.Find("Part");
        return *object.GetComponent<Animator>();
    }

    Ref<Object> part;
};

TEST_F(AnimatorTest, AFlagTurnsBackFromWhereverThePartIsAndOnlyUnscaledTimeRunsWhilePaused) {
    Animator& animator = Make(R"(
        "states": {"In": {"tracks": {"Part:x": [[1, 0]]}}, "Out": {"tracks": {"Part:x": [[1, 10]]}}},
        "transitions": [{"to": "Out", "flag": "Open"}, {"to": "In", "flag": "Open", "is": false}])");
    // Out has one key, x = 10 at 1 s, so the move starts from the part's own 0 and reaches 5
    // halfway. The way back starts from that 5 and reaches 2.5.
    animator.SetFlag("Open", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(part->Position().x, 5, 0.2);

    Time::SetScale(0);
    animator.SetFlag("Open", false);
    RunSeconds(0.5f);
    EXPECT_NEAR(part->Position().x, 5, 0.2);
    animator.unscaled = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(part->Position().x, 2.5, 0.2);
}

TEST_F(AnimatorTest, AnInterruptedShakeLeavesThePartWhereItWas) {
    Animator& animator =
        Make(R"("states": {"Idle": {}, "No": {"clip": "Ui/Clips:Shake", "target": "Part", "next": "Idle"}})");
    part->SetX(3);
    // Had a restarted shake taken the displaced x as its rest, the part would not come back to 3.
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("No");
        RunFrames(3);
        EXPECT_LT(part->Position().x, 0);
    }
    RunSeconds(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_NEAR(part->Position().x, 3, 1e-3);
}

TEST_F(AnimatorTest, ATriggerWaitsForADisabledAnimatorAndIsUsedOnce) {
    Animator& animator = Make(R"("states": {"A": {"duration": 1}, "B": {"duration": 0.5, "next": "A"}})");
    animator.SetEnabled(false);
    animator.SetTrigger("B");
    RunSeconds(0.9f);
    animator.SetEnabled(true);
    RunSeconds(0.2f);
    EXPECT_TRUE(animator.IsInState("B"));
    // 1.8 s after enabling, B has used 0.5 s and A stands at about 1.3 of its length.
    RunSeconds(1.6f);
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_GT(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, AnEventFiresOnceInEachLoop) {
    Make(R"("states": {"Tick": {"loop": true, "duration": 0.5, "events": [
        {"time": 0, "actions": {"call": "Object.SetActive", "target": "Part", "argument": false}}]}})");
    int fired = 0;
    for (int frame = 0; frame < 110; ++frame) {
        part->SetActive(true);
        RunFrames();
        fired += !part->IsActive();
    }
    // The loop starts at 0, 0.5, 1 and 1.5 s.
    EXPECT_EQ(fired, 4);
}

TEST_F(AnimatorTest, ItStartsOverWhenEnabledAndMayHideItself) {
    Animator& animator =
        Make(R"("states": {"Once": {"tracks": {":active": [[0.5, false]], "Part:x": [[0, 1], [0.5, 2]]}}})");
    RunSeconds(1);
    EXPECT_FALSE(animator.GetObject().IsActive());
    animator.GetObject().SetActive(true);
    // No frame has run since SetActive, so enabling itself applies the first key.
    EXPECT_EQ(part->Position().x, 1);
}

}  // namespace
