#pragma once

#include <set>

#include "engine/animation/track.h"
#include "engine/content/actions.h"
#include "engine/content/needed_name.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays keyframed clips on its object and those below it, moving between states by triggers and flags.
/// It starts over in its first state whenever it is enabled.
class Animator : public Behaviour {
public:
    static void Describe(Schema<Animator>& schema);

    float speed = 1;
    bool unscaled = false;

    /// Enters the state of that name at the next advance.
    void SetTrigger(std::string_view name);
    void SetFlag(std::string_view name, bool value);
    bool GetFlag(std::string_view name) const;
    /// Enters a state at a share of its length.
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const;
    bool HasState(std::string_view state) const;
    /// The time in the current state as a share of its length; it goes on past 1.
    float NormalizedTime() const;
    /// The name of the state that it is in, or will start in.
    const std::string& CurrentState() const;
    /// Told by the control on the same object; while held, the animator is in the state "Pressed".
    void SetHeld(bool held);

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Event {
        static void Describe(Schema<Event>& schema);

        float time = 0;
        Actions actions;
    };
    struct State {
        static void Describe(Schema<State>& schema);
        void Borrow(const Value& clip);
        void SettleDuration();

        std::string name, next, target;
        std::vector<Track> tracks;
        std::vector<Event> events;
        /// Below 0 until it is settled.
        float duration = -1;
        bool loop = false;
    };
    struct Transition {
        static void Describe(Schema<Transition>& schema);

        /// Without `from`, it leads from every other state.
        std::string from, to, flag;
        bool is = true;
    };

    void ReadStates(const Value& value);
    /// The index of a state, or -1.
    int Find(std::string_view state) const;
    Object* RootOf(const State& state) const;
    void Enter(int index, float normalizedTime = 0);
    void Leave();
    void Pose();
    bool IsOpen(const Transition& transition) const;
    void TakeTransition();
    void RaiseEvents(float from, float to);
    void Trigger(const std::string& name) { SetTrigger(name); }

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::set<std::string, std::less<>> triggers, flags;
    /// -1 while it is not playing.
    int current = -1;
    float time = 0;
    /// Counts entries and exits, so that a step notices when what it called has changed the state.
    int changes = 0;
    bool isPoseFinal = false;
    bool isHeld = false;
    /// A state and normalized time that were asked for while it was not playing.
    std::optional<std::pair<int, float>> requested;
};

/// A flag that the code sets on animators, which a transition of content may wait for. The code files each one
/// where it sets it, `animator->SetFlag("IsVisible"_flag, isOn)`, and a transition may name only those.
extern const NeededName::Kind ANIMATOR_FLAG;

ENGINE_NAME_LITERAL(flag, ANIMATOR_FLAG)

}  // namespace engine
