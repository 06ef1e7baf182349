/*
 * Runs a state machine over keyframed tracks, from reading its states out of content to posing
 * objects at each step. OnAnimate takes a transition or trigger first, then advances the time,
 * poses the tracks, raises the events that were passed, and at last moves on to the next state.
 * Enter and Leave are the only ways into and out of a state, and both pair the tracks' Begin with
 * their End. Tracks and events may call code that changes the state, so each step compares
 * `changes` with its earlier value and stops if it has moved on.
 */
#include "engine/animation/animator.h"

#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(Animator);

namespace {

const std::string PRESSED = "Pressed";
constexpr int FIRST_STATE = 0;

// The binary search relies on Filed giving the names in sorted order.
bool IsSetByTheGame(std::string_view flag) {
    return std::ranges::binary_search(NeededName::Filed(ANIMATOR_FLAG), flag);
}

}  // namespace

const NeededName::Kind ANIMATOR_FLAG{"animator flag", &IsSetByTheGame};

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("speed", &Animator::speed)
        .Field("unscaled", &Animator::unscaled)
        .Field("transitions", &Animator::transitions)
        .Custom("states", [](Animator& animator, const Value& value) { animator.ReadStates(value); })
        .Operation("SetTrigger", &Animator::Trigger, "state", &Animator::HasState);
}

void Animator::Event::Describe(Schema<Event>& schema) {
    schema.Field("time", &Event::time).AtLeast(0).Field("actions", &Event::actions);
}

void Animator::Transition::Describe(Schema<Transition>& schema) {
    schema.Field("to", &Transition::to)
        .Named("flag", &Transition::flag, ANIMATOR_FLAG)
        .Field("is", &Transition::is)
        .Field("from", &Transition::from);
}

// The key "clip" is missing here because ReadStates handles it and never passes it on as a field.
void Animator::State::Describe(Schema<State>& schema) {
    schema.Field("duration", &State::duration)
        .Field("loop", &State::loop)
        .Field("next", &State::next)
        .Field("target", &State::target)
        .Field("events", &State::events)
        .Custom("tracks", [](State& state, const Value& value) {
            value.ForEachMember(
                [&](const std::string& track, const Value& keys) { state.tracks.emplace_back(track, keys); });
        });
}

void Animator::State::Borrow(const Value& clip) {
    const auto address = clip.As<std::string>();
    // "Door:Open" names the state "Open" of the animator on the template "Door".
    const std::size_t colon = address.find(':');
    const auto* lender = Templates::FindComponent<Animator>(address.substr(0, colon));
    const int index = lender ? lender->Find(address.substr(colon + 1)) : -1;
    // The index is used right below, so this relies on Fail not returning.
    if (index < 0) clip.Fail("a clip is \"Template:State\", a state of the animator on that template");

    const State& lent = lender->states[index];
    // A duration given beside the clip has been read by now and wins; the borrowed tracks are then
    // stretched to fit it.
    if (duration < 0) duration = lent.duration;
    // Each track is taken by value, so that stretching it leaves the lender's own clip unchanged.
    for (Track track : lent.tracks) {
        // A clip of 2 s lent to a state of 3 s is stretched by 1.5. The test avoids dividing by a
        // length of zero.
        if (lent.duration > 0) track.StretchTime(duration / lent.duration);
        tracks.push_back(std::move(track));
    }
    // Tracks, length and looping are borrowed; events, target and next state are not.
    loop = lent.loop;
}

// Without a length of its own, a state lasts until its last key or event: with tracks of 0.8 s and
// an event at 1.2 s, that is 1.2 s. With neither, it is 0.
void Animator::State::SettleDuration() {
    if (duration >= 0) return;
    duration = 0;
    for (const Track& track : tracks) duration = std::max(duration, track.Length());
    for (const Event& event : events) duration = std::max(duration, event.time);
}

void Animator::ReadStates(const Value& value) {
    states.clear();
    value.ForEachMember([this](const std::string& name, const Value& record) {
        // The reference stays valid only until the next state is added, so a record is finished
        // completely before the next begins.
        State& state = states.emplace_back(State{.name = name});
        // The clip comes first, so that the state's own fields win.
        if (const auto duration = record.Find("duration")) Read(*duration, state.duration);
        if (const auto clip = record.Find("clip")) state.Borrow(*clip);
        record.ForEachMember([&state](const std::string& key, const Value& field) {
            if (key != "clip") TypeInfoOf<State>().ReadField(&state, key, field);
        });
        // This comes last, since the tracks and events it measures may have been read just above.
        state.SettleDuration();
    });
}

void Animator::Check(Problems& problems) const {
    const auto requireState = [&](const std::string& name) {
        problems.RequireName(HasState(name), "state", name, true);
    };
    for (const Transition& transition : transitions) {
        requireState(transition.to);
        if (!transition.from.empty()) requireState(transition.from);
    }
    for (const State& state : states) {
        if (!state.next.empty()) requireState(state.next);
        Object* root = RootOf(state);
        problems.Require(root, state.name + ": there is no \"" + state.target + "\" to animate");
        for (const Track& track : state.tracks) {
            // A missing root has been reported already, so it gives no second problem for each
            // track.
            const std::string problem = root ? track.ProblemBelow(*root) : "";
            problems.Require(problem.empty(), state.name + ": " + problem);
        }
    }
}

// A trigger waits in the set until a state of that name is entered by it. Setting it twice before
// then counts once, and disabling the animator does not clear it.
void Animator::SetTrigger(std::string_view name) {
    triggers.emplace(name);
}

void Animator::SetFlag(std::string_view name, bool value) {
    // Past this line the flag really changes, so the find below cannot miss when the flag is
    // erased.
    if (value == GetFlag(name)) return;
    if (value) {
        flags.emplace(name);
    } else {
        flags.erase(flags.find(name));
    }
}

bool Animator::GetFlag(std::string_view name) const {
    return flags.contains(name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = Find(state);
    if (index < 0) {
        Log::Error("The animator of {} has no state \"{}\"", GetObject().Path(), state);
    } else if (current < 0) {
        // There is nothing to enter while disabled, so the request waits for OnEnable. A later
        // request replaces it.
        requested = {index, normalizedTime};
    } else {
        // Asking for the current state starts it again.
        Enter(index, normalizedTime);
    }
}

bool Animator::IsInState(std::string_view state) const {
    return (isHeld || current >= 0) && CurrentState() == state;
}

bool Animator::HasState(std::string_view state) const {
    return Find(state) >= 0;
}

float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    // A state without length counts as complete at once.
    return states[current].duration > 0 ? time / states[current].duration : 1;
}

const std::string& Animator::CurrentState() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    if (isHeld) return PRESSED;
    return states.empty() ? none : states[current < 0 ? FIRST_STATE : current].name;
}

void Animator::SetHeld(bool held) {
    isHeld = held;
    // Letting go leads back to the first state, not to the one before the press. While not
    // playing, only isHeld changes.
    if (current >= 0 && HasState(PRESSED)) Enter(held ? Find(PRESSED) : FIRST_STATE);
}

int Animator::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

Object* Animator::RootOf(const State& state) const {
    return state.target.empty() ? &GetObject() : GetObject().Find(state.target);
}

void Animator::OnEnable() {
    if (states.empty()) return;
    // The request is used up here, so the next enabling starts in the first state again unless
    // Play is called before it.
    const auto [index, normalizedTime] = std::exchange(requested, std::nullopt).value_or(std::pair(FIRST_STATE, 0.f));
    Enter(index, normalizedTime);
}

void Animator::OnDisable() {
    Leave();
}

void Animator::Enter(int index, float normalizedTime) {
    // The old tracks must end before the new ones begin, as both may drive the same objects.
    Leave();
    current = index;
    State& state = states[index];
    // Half of a 4 s state starts at 2 s; a negative share starts at 0.
    time = std::max(normalizedTime, 0.f) * state.duration;
    isPoseFinal = false;
    if (Object* root = RootOf(state)) {
        for (Track& track : state.tracks) track.Begin(*root);
    }
    // Posing at once avoids a frame in the old pose.
    Pose();
}

void Animator::Leave() {
    // This counts even if nothing was playing, so a step also notices that the animator was
    // disabled under it.
    ++changes;
    if (current < 0) return;
    // `current` is already -1 when the tracks end, so code called from there finds the animator
    // not playing.
    for (Track& track : states[std::exchange(current, -1)].tracks) track.End();
}

void Animator::Pose() {
    if (isPoseFinal) return;
    State& state = states[current];
    const bool loops = state.loop && state.duration > 0;
    // At a time of 5 s, a looping state of 2 s is posed at 1 s, and one that does not loop stays
    // at 2 s.
    const float at = loops ? std::fmod(time, state.duration) : std::min(time, state.duration);
    // This is set before the tracks are applied, so the last pose is still written once and
    // skipped from then on.
    isPoseFinal = !state.loop && time >= state.duration;
    const int before = changes;
    for (Track& track : state.tracks) {
        if (changes == before) track.Apply(at);
    }
}

bool Animator::IsOpen(const Transition& transition) const {
    const State& state = states[current];
    // Without `from`, the state that the transition leads to is excepted; otherwise an open
    // transition would enter it anew at each step.
    const bool leadsFromHere = transition.from.empty() ? transition.to != state.name : transition.from == state.name;
    return leadsFromHere && GetFlag(transition.flag) == transition.is && HasState(transition.to);
}

void Animator::TakeTransition() {
    for (const Transition& transition : transitions) {
        if (IsOpen(transition)) return Enter(Find(transition.to));
    }
    // Transitions take precedence, and one trigger at most is used per step. Names without a state
    // are passed over and stay in the set.
    const auto direct =
        std::ranges::find_if(triggers, [this](const std::string& trigger) { return HasState(trigger); });
    if (direct != triggers.end()) Enter(Find(triggers.extract(direct).value()));
}

// The span includes `from` but not `to`, so an event on the border between two steps is raised
// once, by the later step.
void Animator::RaiseEvents(float from, float to) {
    const State& state = states[current];
    const int before = changes;
    for (const Event& event : state.events) {
        const bool repeats = state.loop && state.duration > 0 && from > event.time;
        // The time of a looping state is not wrapped, so the event is moved to its next round.
        // With a length of 2, an event at 0.5 and a step from 2.4 to 2.6, it falls due at 0.5 + 1
        // * 2 = 2.5 and is raised.
        const float due = event.time + (repeats ? std::ceil((from - event.time) / state.duration) * state.duration : 0);
        if (changes == before && due >= from && due < to) event.actions();
    }
}

void Animator::OnAnimate() {
    if (current >= 0) TakeTransition();
    // Entering a state runs its tracks, which may have disabled the animator.
    if (current < 0) return;

    const int before = changes;
    const float from = time;
    time += std::max(speed, 0.f) * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    Pose();
    if (changes == before) RaiseEvents(from, time);
    if (changes != before) return;

    const State& state = states[current];
    // The time must be past the end, not just at it: an event exactly at the end is raised only
    // once the time exceeds it, and leaving earlier would lose that event.
    if (!state.loop && time > state.duration && !state.next.empty()) Play(state.next);
}

}  // namespace engine
