/*
 * Holds the scene's state in one State and drives it through the stages of a frame. Objects enter
 * through a scene switch or Adopt, which run the creation hooks; their behaviours then wait in
 * pendingStarts until RunStarts, and after that CallRunning reaches them. Destruction runs the
 * last hooks and expires the references at once, but the memory goes to the graveyard, which
 * EndFrame clears. Raw pointers in the behaviours list therefore stay valid for the rest of the
 * frame.
 */
#include "engine/scene/world.h"

#include "engine/content/builder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

struct PendingStart {
    Ref<Behaviour> behaviour;
    std::int64_t firstFrame;
};

struct State {
    std::vector<Object*> roots;
    /// In the order of their creation, which is the order of their hooks.
    std::vector<Behaviour*> behaviours;
    std::vector<PendingStart> pendingStarts;
    bool isStarting = false;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::function<void()>> posted;
    std::shared_ptr<SceneLoad> nextLoad, switchedLoad;
    std::string sceneName;
    Signal<> sceneLoaded;
};

State& TheState() {
    static State& state = *new State;
    return state;
}

// The sibling indices from the root down. Compared as vectors they give tree order: {1} comes
// before {1, 2}, and both before {2}, so a parent precedes its children.
std::vector<int> PlaceInTree(const Object& object) {
    std::vector<int> place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

template <class Matches>
Object* FindActive(const std::vector<Object*>& objects, const Matches& matches) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* found = FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

const std::string& Scene::Name() {
    return TheState().sceneName;
}

std::shared_ptr<SceneLoad> Scene::Load(std::string name) {
    State& state = TheState();
    // Whoever waits for the replaced load must not wait for ever.
    if (state.nextLoad) state.nextLoad->hasSwitched = state.nextLoad->isDone = true;
    return state.nextLoad = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

Signal<>& Scene::Loaded() {
    return TheState().sceneLoaded;
}

void Scene::Post(std::function<void()> call) {
    TheState().posted.push_back(std::move(call));
}

const std::vector<Object*>& Scene::Roots() {
    return TheState().roots;
}

Object* Scene::FindByName(std::string_view name) {
    return FindActive(Roots(), [name](const Object& object) { return object.name == name; });
}

Object* Scene::FindByTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const Object& object) { return object.tag == tag; });
}

std::vector<Object*>& World::Roots() {
    return TheState().roots;
}

void World::BeginFrame(float seconds) {
    ++Time::frameCount;
    Time::unscaledDelta = seconds;
    Time::unscaledClock += seconds;
    if (const auto load = std::exchange(TheState().switchedLoad, nullptr)) load->isDone = true;
}

void World::RunPostedCalls() {
    // The list is emptied first, so a call posted by one of these waits for the next round.
    for (const auto& call : std::exchange(TheState().posted, {})) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("A service's answer failed: {}", error.what());
        }
    }
}

bool World::SwitchSceneIfReady() {
    State& state = TheState();
    if (!state.nextLoad || !state.nextLoad->allowActivation) return false;
    // Taken before the build, so a scene that throws is not tried again every frame. Nothing of
    // the old scene has been touched at that point.
    const std::shared_ptr<SceneLoad> load = std::exchange(state.nextLoad, nullptr);
    const std::unique_ptr<Object> holder = Builder::BuildScene(load->name);

    DestroyRoots(false);
    state.sceneName = load->name;
    Log::Info("Opened the scene {}", load->name);
    load->hasSwitched = true;
    state.switchedLoad = load;
    // Forgets the unfinished part of a step, so the new scene's first step comes after one full
    // STEP of game time.
    Time::stepClock = Time::clock;
    Time::sceneLoadedAt = Time::now;

    // Every object is in place before any hook runs, so that a creation hook can find the others.
    std::vector<Ref<Component>> components;
    // Emptying the holder's list passes the ownership to the roots before the holder is destroyed.
    for (Object* object : std::exchange(holder->children, {})) {
        object->parent = nullptr;
        state.roots.push_back(object);
        object->PropagateActivity(components);
    }
    for (const Ref<Component>& component : components) {
        if (component) component->Refresh();
    }
    state.sceneLoaded();
    return true;
}

Object& World::Adopt(std::unique_ptr<Object> object, Object* parent) {
    Object& adopted = *object.release();
    adopted.isTemplate = false;
    adopted.parent = parent;
    (parent ? parent->children : Roots()).push_back(&adopted);
    adopted.RefreshActivity();
    return adopted;
}

void World::OnCreated(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) TheState().behaviours.push_back(behaviour);
}

void World::OnEnabled(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour || behaviour->isStarted) return;
    State& state = TheState();
    // A behaviour enabled by a start hook has its own start in the next frame, so starts that
    // create objects cannot chain without end.
    state.pendingStarts.push_back({behaviour, Time::FrameCount() + (state.isStarting ? 1 : 0)});
}

void World::RunStarts() {
    State& state = TheState();
    std::vector<std::pair<std::vector<int>, Ref<Behaviour>>> due;
    std::erase_if(state.pendingStarts, [&due](const PendingStart& pending) {
        // One that has stopped running is queued again when it is next enabled.
        if (!pending.behaviour || !pending.behaviour->isRunning) return true;
        if (pending.firstFrame > Time::FrameCount()) return false;
        due.emplace_back(PlaceInTree(pending.behaviour->GetObject()), pending.behaviour);
        return true;
    });
    // Behaviours of the same object compare equal and keep the order in which they were enabled.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    state.isStarting = true;
    for (const auto& entry : due) {
        Behaviour* behaviour = entry.second;
        // An earlier start hook may have destroyed or disabled this one, and one enabled twice
        // before its start is in the list twice.
        if (!behaviour || !behaviour->isRunning || behaviour->isStarted) continue;
        // Set before the hook, so a start that throws is not repeated and the frame hooks still
        // run.
        behaviour->isStarted = true;
        Guarded(*behaviour, [behaviour] { behaviour->OnStart(); });
    }
    state.isStarting = false;
}

void World::CallRunning(void (Behaviour::*hook)()) {
    const std::vector<Behaviour*>& behaviours = TheState().behaviours;
    // By index, because a hook may create behaviours.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        // A behaviour created by a hook of this loop is visited too, but it is not started yet and
        // so is left out.
        if (behaviour->isRunning && behaviour->isStarted) Guarded(*behaviour, [=] { (behaviour->*hook)(); });
    }
}

void World::RunSteps() {
    const float frameDelta = std::min(Time::unscaledDelta, Time::LONGEST_FRAME) * Time::scale;
    Time::clock += frameDelta;
    Time::delta = Time::STEP;
    // Were STEP 0.02, then 0.05 of unspent game time would run two steps and leave 0.01 for the
    // next frame, a progress of 0.5. The scale is read at each turn, so a step hook that sets it
    // to zero ends the loop.
    while (Time::scale > 0 && Time::stepClock + Time::STEP <= Time::clock) {
        Time::stepClock += Time::STEP;
        Time::now = static_cast<float>(Time::stepClock);
        CallRunning(&Behaviour::OnStep);
        Physics::Step();
    }
    Time::now = static_cast<float>(Time::clock);
    Time::delta = frameDelta;
    Physics::SetProgress(static_cast<float>((Time::clock - Time::stepClock) / Time::STEP));
}

void World::RunFrameHooks() {
    CallRunning(&Behaviour::OnFrame);
}

void World::RunAnimateHooks() {
    CallRunning(&Behaviour::OnAnimate);
}

void World::RunLateHooks() {
    CallRunning(&Behaviour::OnLateFrame);
}

void World::DestroyLater(Object& object) {
    TheState().doomed.push_back(&object);
}

// In stages over all of them, so that their last hooks still see one another.
void World::Destroy(const std::vector<Object*>& doomed) {
    std::vector<Ref<Component>> stopping;
    std::vector<Ref<Component>> ending;
    for (Object* object : doomed) {
        object->isDestroyed = true;
        object->PropagateActivity(stopping);
        for (Component* component : object->GetComponentsInChildren<Component>(Search::ALL))
            ending.push_back(component);
    }
    Scheduler::StopInactiveRoutines();
    for (const Ref<Component>& component : stopping) {
        if (component) component->Refresh();
    }
    for (Component* component : ending) {
        // Clearing isCreated before the hook keeps OnDestroy to one call per component, even if
        // the hook destroys again; a component that was never created gets none.
        if (!component || component->object->isActive || !std::exchange(component->isCreated, false)) continue;
        Guarded(*component, [component] { component->OnDestroy(); });
    }
    for (Object* object : doomed) {
        object->LeaveParent();
        object->Expire();
        // Frees nothing yet: the caller may be a method of the destroyed object.
        TheState().graveyard.emplace_back(object);
    }
}

void World::DestroyRoots(bool keptToo) {
    // Again and again, because a last hook may create an object.
    while (true) {
        std::vector<Object*> doomed = Roots();
        std::erase_if(doomed, [keptToo](const Object* root) { return root->isKept && !keptToo; });
        if (doomed.empty()) return;
        Destroy(doomed);
    }
}

void World::EndFrame() {
    State& state = TheState();
    // Last hooks may doom more objects, so the list is swapped out and checked again until it
    // stays empty. An object listed twice has a null Ref the second time.
    while (!state.doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(state.doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    if (state.graveyard.empty()) return;
    // Must come before the graveyard is cleared, because making a Ref from the raw pointer needs
    // the behaviour's memory.
    std::erase_if(state.behaviours, [](Behaviour* behaviour) { return !Ref<Behaviour>(behaviour); });
    Scheduler::DropOrphans();
    state.graveyard.clear();
}

void World::Clear() {
    DestroyRoots(true);
    EndFrame();
    State& state = TheState();
    // Cleared after the destruction, because last hooks may still have posted calls or asked for a
    // scene.
    state.posted.clear();
    state.nextLoad = nullptr;
    state.sceneName.clear();
}

void World::ReportFault(const Component& component, const std::exception& error) {
    Log::Error("{} on {}: {}", Builder::TypeName(component), component.GetObject().Path(), error.what());
}

}  // namespace engine
