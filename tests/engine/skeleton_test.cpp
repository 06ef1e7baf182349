/*
 * Plays small hand-written animations on a two-bone puppet and checks angles, event order, queues,
 * fades and error reports, then measures the game's real skeletons. The fixture joins data,
 * skeleton and animation state, and its listeners write events and completions into one list, so
 * their order relative to each other is tested too. Advance moves the state on and returns what
 * was heard; tracks are numbered, and a higher one overrides a lower one on the bones it covers.
 */
#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// The numbers are chosen to be told apart: the arm rests at 5, Swing takes the body from 0 to 100
// and the arm from 0 to 50 in a second, and Guard holds the arm at -40 without touching the body.
// The "hit" key moves no bone, so it must not bend the line between its neighbours.
constexpr const char* PUPPET = R"({
    "bones": {"body": {}, "arm": {"parent": "body", "at": [72, 0]}},
    "rest": {"arm": 5},
    "animations": {
        "Swing": {"length": 1, "keys": [
            {"t": 0, "body": 0, "arm": 0, "event": "start"},
            {"t": 0.5, "event": "hit"},
            {"t": 1, "ease": "linear", "body": 100, "arm": 50}]},
        "Guard": {"length": 2, "keys": [{"t": 0, "arm": -40, "event": "guard"}, {"t": 2, "arm": -40}]}}})";

std::unique_ptr<SkeletonData> Parse(const std::string& text) {
    const Json json = Json::parse(text);
    const ReadContext context{.file = "puppet"};
    return std::make_unique<SkeletonData>(Value(json, context));
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        state.onEvent.Add(nullptr, [this](const SkeletonEvent& event) { heard.push_back(event.name); });
        state.onComplete.Add(nullptr, [this](int, const Animation& done) { heard.push_back("end of " + done.name); });
    }

    // Hands over everything heard since the last call, including what a change of animation
    // between two calls may have caused.
    Lines Advance(float seconds) {
        state.Advance(seconds);
        return std::exchange(heard, {});
    }
    float Angle(const char* bone) { return skeleton.FindBone(bone)->Rotation(); }

    // The order of these members matters: the skeleton is built on the data and the state on the
    // skeleton, and they are destroyed the other way round.
    std::unique_ptr<SkeletonData> data = Parse(PUPPET);
    Skeleton skeleton{*data};
    AnimationState state{skeleton};
    Lines heard;
};

TEST_F(SkeletonTest, EventsFireOnceWhenCrossedAndNeverForAStretchSkipped) {
    state.SetAnimation(0, "Swing", true);
    // An event exactly at the end of a stretch belongs to the next one: "hit" at 0.5 is not heard
    // here nor in the advance by 0, but first in the move from 0.5 to 1.75.
    EXPECT_EQ(Advance(0.5f), Lines{"start"});
    EXPECT_EQ(Advance(0), Lines{});
    EXPECT_EQ(Advance(1.25f), (Lines{"hit", "end of Swing", "start", "hit"}));

    // Setting the time to 0.6 jumps over "start" and "hit", which must stay silent; only the end
    // is left to report, and only once.
    state.SetAnimation(0, "Swing", false)->SetTrackTime(0.6f);
    EXPECT_EQ(Advance(5), Lines{"end of Swing"});
    EXPECT_EQ(Advance(5), Lines{});
    EXPECT_FLOAT_EQ(Angle("body"), 100);
}

TEST_F(SkeletonTest, ALongLoopNeitherLosesNorRepeatsEvents) {
    state.SetAnimation(0, "Swing", true)->timeScale = 1.3f;
    while (state.Current(0)->TrackTime() < 600.2f) state.Advance(Time::FRAME);
    // Up to 600.2 there are starts at 0 to 600, which makes 601, and hits at 0.5 to 599.5, which
    // makes 600. The uneven speed puts the frames at changing places in the loop, where rounding
    // could drop or double an event.
    EXPECT_EQ(std::ranges::count(heard, "start"), 601);
    EXPECT_EQ(std::ranges::count(heard, "hit"), 600);
    EXPECT_EQ(std::ranges::count(heard, "end of Swing"), 600);
}

TEST_F(SkeletonTest, AQueuedEntryWaitsForTheLoopOrItsDelayAndKeepsTheTimeLeftOver) {
    state.SetAnimation(0, "Swing", true)->SetTrackTime(2.75f);
    // Without a delay the entry waits for the loop to end, here at 3. The advance by 0.5 spends
    // 0.25 getting there, and the other 0.25 goes to Guard.
    state.AddAnimation(0, "Guard", false);
    state.AddAnimation(0, "Swing", false, 0.5f);

    EXPECT_EQ(Advance(0.5f), (Lines{"end of Swing", "guard"}));
    EXPECT_FLOAT_EQ(state.Current(0)->TrackTime(), 0.25f);
    // The delay of 0.5 counts from the start of Guard, so 0.25 finishes it and Swing begins with
    // the rest.
    EXPECT_EQ(Advance(0.5f), Lines{"start"});
    EXPECT_EQ(state.Current(0)->Next(), nullptr);
}

TEST_F(SkeletonTest, AListenerMayChangeTheTrackThatCalledIt) {
    state.onEvent.Add(nullptr, [this](const SkeletonEvent& event) {
        // Replaces the entry in the middle of the advance that is reporting it; the state must not
        // go on using the old one. The event of Guard itself is heard in the next advance.
        if (event.name == "hit") state.SetAnimation(0, "Guard", false);
    });
    state.SetAnimation(0, "Swing", false);
    Advance(0.75f);
    EXPECT_EQ(state.Current(0)->Name(), "Guard");
    EXPECT_EQ(Advance(0.1f), Lines{"guard"});
}

TEST_F(SkeletonTest, TheSecondTrackCoversOnlyItsOwnBonesAndFadesOut) {
    state.SetAnimation(0, "Swing", false);
    state.SetAnimation(1, "Guard", true);
    Advance(1);
    EXPECT_FLOAT_EQ(Angle("body"), 100);
    EXPECT_FLOAT_EQ(Angle("arm"), -40);

    state.FadeOutTrack(1, 0.5f);
    EXPECT_EQ(state.Current(1), nullptr);
    // Halfway through the fade the arm stands midway between Guard and the Swing below it: (-40 +
    // 50) / 2 = 5.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(Angle("arm"), 5);

    state.SetAnimation(0, "Guard", true);
    Advance(1);
    // The copy keeps only the arm and brings no events, although 0.8 seconds pass both "start" and
    // "hit". The arm reaches 0.8 * 50 = 40, while the body follows track 0 and is at 0, not 80.
    state.SetAnimation(1, data->WithOnlyBones(*data->FindAnimation("Swing"), "arm", "Arms"), false);
    EXPECT_EQ(Advance(0.8f), Lines{});
    EXPECT_FLOAT_EQ(Angle("body"), 0);
    EXPECT_FLOAT_EQ(Angle("arm"), 40);
}

TEST_F(SkeletonTest, AChangeCrossfadesExceptFromAPoseThatWasReset) {
    for (const bool isReset : {false, true}) {
        state.SetAnimation(0, "Swing", false);
        Advance(1);
        if (isReset) skeleton.SetToSetupPose();
        state.SetAnimation(0, "Guard", true);
        // No time has passed since the change, so a fade still shows the old angle in full. After
        // a reset there is no old pose to fade from, and the body stays at 0.
        EXPECT_FLOAT_EQ(Angle("body"), isReset ? 0 : 100);
    }
}

TEST_F(SkeletonTest, ABoneTurnedByHandHoldsUntilTheNextAdvance) {
    skeleton.flipX = true;
    skeleton.FindBone("body")->SetRotation(60);
    // The arm sits 72 pixels, or one unit, along the body. A turn of 60 degrees leaves cos 60 =
    // 0.5 of that, negative through the flip; the next advance puts the body back to 0 and the arm
    // at -1.
    EXPECT_NEAR(skeleton.FindBone("arm")->SkeletonPosition().x, -0.5f, 1e-4f);
    Advance(0.1f);
    EXPECT_NEAR(skeleton.FindBone("arm")->SkeletonPosition().x, -1, 1e-4f);
}

TEST_F(SkeletonTest, LookingAtASkeletonDoesNotChangeWhereItEndsUp) {
    const auto play = [](bool isWatched) {
        Skeleton figure(SkeletonData::Get("sword"));
        AnimationState tracks(figure);
        for (const char* name : {"Run", "Attack1", "Stand", "Fall", "Attack2", "Death1"}) {
            tracks.Advance(0.04f);
            // Reading the bounds between an advance and a change must not alter the pose from
            // which the next fade starts. The results are compared exactly, as even a rounding
            // difference would show that it did.
            if (isWatched) figure.Bounds();
            tracks.SetAnimation(0, name, false)->SetTrackTime(0.3f);
        }
        return figure.FindBone("armNear")->SkeletonPosition();
    };
    EXPECT_EQ(play(true), play(false));
}

TEST_F(SkeletonTest, MistakesInADescriptionAreReported) {
    // In order: no length, an unknown bone, keys that go back in time, an animation derived from
    // itself, and an attachment that does not exist.
    for (const char* animation : {R"({"keys": []})", R"({"length": 1, "keys": [{"t": 0, "tail": 3}]})",
                                  R"({"length": 1, "keys": [{"t": 0.5}, {"t": 0.2}]})", R"({"from": "A"})",
                                  R"({"length": 1, "keys": [{"t": 0, "show": {"hat": "nothing/here"}}]})"}) {
        const std::string rig = R"({"bones": {"body": {}}, "slots": {"hat": "body"}, "animations": {"A": )";
        EXPECT_THROW(Parse(rig + animation + "}}"), ContentError) << animation;
    }
}

TEST_F(SkeletonTest, AComponentIsDressedByItsContentAndKeepsItsOwnTime) {
    auto& figure = *Build(R"({"SkeletonAnimation": {"attachments": {"weapon": "leaf/sword3"},
        "animation": "Run", "skin": "enemy", "skeleton": "sword", "timeScale": 0.5, "unscaled": true}})")
                        .GetComponent<SkeletonAnimation>();
    EXPECT_EQ(figure.GetSkeleton().SkinName(), "enemy");
    // A refused attachment returns false and leaves the earlier one in place.
    EXPECT_FALSE(figure.GetSkeleton().SetAttachment("weapon", "leaf/sword9"));
    EXPECT_EQ(figure.GetSkeleton().AttachmentName("weapon"), "leaf/sword3");
    EXPECT_NEAR(figure.Bounds().max.y, 1.8f, 0.2f);

    Time::SetScale(0);
    RunSeconds(1);
    // The component ignores the stopped game time but keeps its own scale, so one second moves it
    // by 0.5.
    EXPECT_NEAR(figure.State().Current(0)->TrackTime(), 0.5f, 0.02f);
}

TEST_F(SkeletonTest, AFootOnTheGroundStaysWhereItLanded) {
    struct Case {
        const char *skeleton, *animation;
        float speed;
    };
    for (const Case& row : std::initializer_list<Case>{{"miner", "Run", 2},
                                                       {"sword", "Run", 2.6f},
                                                       {"minion", "Run", 2.6f},
                                                       {"general", "Run", 2.6f},
                                                       {"archer", "Derodare-Run", 2.2f},
                                                       {"archer", "Derodare-Walk", 1.6f},
                                                       {"archer", "Derodare-Walk2", -1.6f},
                                                       {"spear", "Voridada-Run", 2.2f},
                                                       {"spear", "Block-Walk", 1.1f},
                                                       {"mage", "Run", 1.4f},
                                                       {"healer", "Run", 1.8f},
                                                       {"giant", "Run", 1.3f},
                                                       {"giant_leader", "Run", 1.3f},
                                                       {"giant_boss", "Run", 1.3f}}) {
        // The far foot lands half a cycle after the near one.
        for (const auto& [foot, landing] : {std::pair{"footNear", 0.f}, std::pair{"footFar", 0.5f}}) {
            Skeleton figure(SkeletonData::Get(row.skeleton));
            AnimationState tracks(figure);
            TrackEntry& run = *tracks.SetAnimation(0, row.animation, true);
            // Adds the distance the figure has run to the foot's place in the skeleton. At speed
            // 2, a tenth of a second adds 0.2 units, so the foot must slide back by as much to
            // stay put. Walking backwards takes a negative speed.
            const auto place = [&, bone = figure.FindBone(foot)](float share) {
                run.SetTrackTime(share * run.AnimationEnd());
                return bone->SkeletonPosition() + Vec2(row.speed * run.TrackTime(), 0);
            };
            // The latest moment is 0.5 + 0.32 = 0.82 of the cycle, so the track never wraps during
            // the comparison. Changing an animation or its listed speed alone breaks this match.
            for (const float share : {0.1f, 0.2f, 0.32f}) {
                EXPECT_LT(glm::distance(place(landing), place(landing + share)) * PIXELS_PER_UNIT, figure.Data().scale)
                    << row.skeleton << ' ' << row.animation << ' ' << foot << ' ' << share;
            }
        }
    }
}

}  // namespace
}  // namespace engine
