/*
 * Runs small objects built from JSON through simulated time and checks the components that vary
 * menu animation and sound. The tests cover weighted random animations, an animation replayed at a
 * fixed period, an animator stopped at a random point and a sound started partway through its
 * clip. Each expected value follows from the track or clip length and the seconds run.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace game {
namespace {

using MenuPresentation = EngineTest;

TEST_F(MenuPresentation, AnimationsAreDrawnByWeight) {
    SkeletonAnimation& figure = *Build(R"({
        "SkeletonAnimation": {"skeleton": "sword", "animation": "Stand"},
        "SkeletonAnimationRandomator": {"animations": [{"animation": "Attack1", "weight": 1},
            {"animation": "Attack2", "weight": 0}, {"animation": "Attack3", "weight": 3}]}})")
                                     .GetComponent<SkeletonAnimation>();
    RunFrames();
    std::map<std::string, int> drawn;
    figure.State().onComplete.Add(nullptr, [&](int, const Animation&) { ++drawn[figure.State().Current(0)->Name()]; });
    RunSeconds(400);
    EXPECT_EQ(drawn["Attack2"], 0);
    // Weights 1 and 3 should give three times as many; with 100 of Attack1, between 210 and 390 of
    // Attack3 pass. The lower bound below keeps a run with hardly any draws from passing.
    EXPECT_NEAR(drawn["Attack3"], 3 * drawn["Attack1"], 90);
    EXPECT_GT(drawn["Attack1"], 60);
}

TEST_F(MenuPresentation, ATimedAnimationKeepsOnePeriodThoughItIsShownAgain) {
    Object& object = Build(R"({
        "AnimationTimeOffset": {"animation": "Slide", "constantPeriodToWaitFor": 2},
        "Animator": {"states": {"Slide": {"tracks": {":x": [[0, 0], [10, 10]]}}}}})");
    RunSeconds(1);
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(1.9f);
    EXPECT_EQ(object.Position().x, 0);
    RunSeconds(1.6f);
    // The track moves one unit a second. Counted from being shown again, 1.9 + 1.6 = 3.5 seconds
    // is 1.5 into the run begun at 2; a second later, the run begun at 4 stands at 0.5.
    EXPECT_NEAR(object.Position().x, 1.5f, 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(object.Position().x, 0.5f, 0.1f);
}

TEST_F(MenuPresentation, AnAnimatorIsFrozenSomewhereAndASoundStartsLate) {
    const Object& object = Build(R"({
        "GotoRandomAndStop": {}, "Animator": {"states": {"Slide": {"tracks": {":x": [[0, 0], [1, 1000]]}}}},
        "AudioSourcePlaybackOffset": {"offset": 3}, "AudioSource": {"clip": "music/menu", "playOnEnable": true}})");
    RunFrames(2);
    const float x = object.Position().x;
    const AudioSource& source = *object.GetComponent<AudioSource>();
    // Starting 3 seconds in, the clip ends 3 seconds short of its length, so these two checks fall
    // half a second before and after the end.
    RunSeconds(source.clip->seconds - 3.5f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(x, 0);
    EXPECT_EQ(object.Position().x, x);
}

}  // namespace
}  // namespace game
