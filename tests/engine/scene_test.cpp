/*
 * Drives objects, hooks, timing, physics and scene changes frame by frame and compares what
 * happened with what was expected. Probe components write their hooks into one shared list, and
 * TakeCalls hands that list over and empties it between steps, so an expectation covers only what
 * came since the last take. Functions set on a probe let a test act from inside a hook, where the
 * order of creation, destruction and loading matters most.
 */
#include <gmock/gmock.h>

#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "screens/loading_screen.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> calls;

// The exchange leaves an empty list behind; a test that skips this before its last step would find
// the notes from its own setup in the result.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes its hooks, and does what the test asks in them.
class Probe : public Behaviour {
public:
    // An empty function is skipped, so a test sets only the hooks it needs. They run inside the
    // engine's own calls, and locals they capture by reference must live until the last frame that
    // runs them.
    std::function<void()> atStart, atStep, atFrame;
    // Off by default, because a note for each frame would swamp the lists of tests that run many
    // frames.
    bool notesFrames = false;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnStart() override {
        Note("start");
        if (atStart) atStart();
    }
    void OnStep() override {
        if (atStep) atStep();
    }
    void OnFrame() override {
        if (notesFrames) Note("frame");
        if (atFrame) atFrame();
    }
    void OnLateFrame() override {
        if (notesFrames) Note("late");
    }
    void OnTrigger(Collider& other) override { Note("meets " + other.GetObject().name); }

private:
    void Note(const std::string& hook) { calls.push_back(GetObject().name + " " + hook); }
};

ENGINE_REGISTER(Probe);

Probe& NewProbe(const std::string& name, Object* parent = nullptr) {
    return Object::Create(name, parent).AddComponent<Probe>();
}

Routine CountSeconds(int* count) {
    while (true) {
        ++*count;
        co_await WaitSeconds(1);
    }
}

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInOrderAndAStartCausedByAStartWaitsAFrame) {
    Probe& first = NewProbe("a");
    first.notesFrames = true;
    first.atStart = [] { NewProbe("b").notesFrames = true; };
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable"));

    RunFrames();
    // Creating "b" inside the start of "a" runs its create and enable at once, but its start waits
    // for the next frame, and until then it gets no frame hooks either.
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b create", "b enable", "a frame", "a late"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b start", "a frame", "b frame", "a late", "b late"));
}

TEST_F(SceneTest, AStartWaitsWhileItsObjectIsInactiveAndComesOnce) {
    Object& object = NewProbe("a").GetObject();
    object.SetActive(false);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a disable"));

    // Enable and disable answer each switch immediately, while the start waits for a frame and
    // comes once, although the object was enabled three times in total.
    for (const bool active : {true, false, true}) object.SetActive(active);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "a disable", "a enable", "a start"));
}

TEST_F(SceneTest, HandlesExpireWithTheirTargetsAndAFaultEndsOnlyItsHook) {
    const Ref<Probe> parent = &NewProbe("parent");
    const Ref<Probe> child = &NewProbe("child", &parent->GetObject());
    // Destroying the parent takes the child with it, and both handles must read as empty at once,
    // still within the hook of the destroyed component.
    parent->atFrame = [&] {
        parent->GetObject().DestroyNow();
        EXPECT_FALSE(parent || child);
    };
    // Uses the child after it is gone. The fault is reported under this object's name, and the
    // probe after it still gets its frame.
    NewProbe("careless").atFrame = [&] { child->SetEnabled(false); };
    int laterFrames = 0;
    NewProbe("later").atFrame = [&] { ++laterFrames; };
    RunFrames();

    EXPECT_EQ(laterFrames, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless")));
    // The slots are used again at once.
    NewProbe("new");
    // The old handles must not come to life again by pointing at whatever now occupies their slot.
    EXPECT_FALSE(parent || child);
}

TEST_F(SceneTest, StepsAndDelayedCallsFollowGameTime) {
    Probe& probe = NewProbe("a");
    int steps = 0;
    probe.atStep = [&] { ++steps; };
    probe.CallAfter("Late", 1.5f, [] { calls.emplace_back("late"); });
    probe.CallAfter("Cancelled", 0.5f, [] { calls.emplace_back("cancelled"); });
    probe.CancelCall("Cancelled");
    RunSeconds(1);
    // Steps come at about 50 a second of game time; one more or less is allowed for where the
    // frames fall.
    EXPECT_NEAR(steps, 50, 1);

    steps = 0;
    // "Late" is due at 1.5 seconds and one has passed. The five seconds at scale 0 add nothing, so
    // it is still pending and falls due within the next second at scale 1.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(probe.IsCallPending("Late"));

    Time::SetScale(1);
    // An inactive object keeps its delayed calls, unlike its routines, which end.
    probe.GetObject().SetActive(false);
    TakeCalls();
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("late"));
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndEndsWithItsObjectsActivity) {
    Probe& probe = NewProbe("a");
    int count = 0;
    probe.StartRoutine(CountSeconds(&count));
    EXPECT_EQ(count, 1);
    RunSeconds(2.5f);
    EXPECT_EQ(count, 3);

    // Switching the object back on does not revive the routine, so the count stays at 3 through
    // three more seconds.
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(count, 3);
}

TEST_F(SceneTest, AChildKeepsItsPlaceUnderAMirroredParent) {
    Object& parent = Build(R"({"position": [3, 1, 2], "scale": [-2, 2]})");
    Object& child = Build(R"({"position": [5, 4, 1], "rotation": 30})");
    // A point off both axes shows a wrong turn, scale or mirroring, which the object's origin
    // alone would not.
    const Vec2 tip = child.LocalToWorld() * Vec2(1, 0.5f);
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.LocalToWorld() * Vec2(1, 0.5f), tip), 1e-4f);
    EXPECT_FLOAT_EQ(child.Position().z, 1);
}

TEST_F(SceneTest, ASteadyForceReachesItsTopSpeed) {
    Object& runner = Build(R"({"Body": {"mass": 4, "drag": 10, "gravityScale": 0}, "Probe": {}})");
    Body& body = *runner.GetComponent<Body>();
    runner.GetComponent<Probe>()->atStep = [&] { body.AddForce({100, 0}); };
    RunSeconds(2);
    // The force gives 100 / 4 = 25 units per second squared, and a drag of 10 holds the speed to
    // 25 / 10 = 2.5. Getting up to speed costs about 1 / 10 second, so two seconds cover 2.5 * 1.9
    // = 4.75 units.
    EXPECT_NEAR(body.Velocity().x, 2.5f, 0.01f);
    EXPECT_NEAR(runner.Position().x, 4.75f, 0.1f);
}

TEST_F(SceneTest, OnlyProjectilesMeetHitBoxes) {
    for (const char* name : {"near", "twin"}) {
        Build(R"({"position": [3, 0], "Collider": {"layer": "hit_box"}})").name = name;
    }
    Build(R"({"name": "scenery", "position": [1.5, 0], "Collider": {}})");
    // Both boxes were built in the same place; this lifts one out of the arrow's path.
    Scene::FindByName("twin")->SetY(5);
    Object& arrow = Build(R"({"name": "arrow", "Body": {"gravityScale": 0}, "Probe": {},
                              "Collider": {"layer": "projectile", "size": 0.2}})");
    RunFrames();
    TakeCalls();
    // At 15 units per second the arrow passes the scenery at 1.5 and the box at 3 within the
    // second, yet only the box may be noted.
    arrow.GetComponent<Body>()->SetVelocity({15, 0});
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("arrow meets near"));
}

using LoadingScreenTest = EngineTest;
using game::LoadingScreen;

TEST_F(LoadingScreenTest, TakesOneLoadAtATimeAndRestartsTime) {
    OpenScene("MainMenu");
    NewProbe("kept").GetObject().KeepAcrossScenes();
    NewProbe("old");
    RunFrames();
    TakeCalls();

    Time::SetScale(0);
    LoadingScreen::LoadLevel("Achievements");
    // The second request comes while the first is under way and is ignored, so "Achievements" is
    // what opens.
    LoadingScreen::LoadLevel("Game");
    // The load goes on although the game's time stands still. After 0.2 seconds the old scene is
    // untouched, and after 0.4 the change is complete.
    RunSeconds(0.2f);
    EXPECT_EQ(Scene::Name(), "MainMenu");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    RunSeconds(0.2f);
    EXPECT_EQ(Scene::Name(), "Achievements");
    // "kept" is missing here because it stays across scenes; only "old" is taken down.
    EXPECT_THAT(TakeCalls(), ElementsAre("old disable", "old destroy"));
    EXPECT_EQ(LoadingScreen::previousLevel, "MainMenu");
    EXPECT_FALSE(LoadingScreen::IsShowing());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LoadingScreenTest, AScenesStartMayAskForTheNextOne) {
    Scene::Loaded().Add(nullptr, [] {
        // Asks for the next level from the first start in the new scene, a moment at which the
        // load that brought it could still count as under way and swallow the request.
        if (Scene::Name() == "Achievements") NewProbe("a").atStart = [] { LoadingScreen::LoadLevel("MainMenu"); };
    });
    LoadingScreen::LoadLevel("Achievements");
    RunSeconds(1);
    EXPECT_EQ(Scene::Name(), "MainMenu");
    EXPECT_FALSE(LoadingScreen::IsShowing());
}

}  // namespace
