#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Plays keyframed clips on its object and those below it, moving between states by triggers and flags.
/// It starts over in its initial state whenever it is enabled.
class Animator : public Behaviour {
public:
    static void Describe(Schema<Animator>& schema);

    float speed = 1;
    bool unscaled = false;

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void SetFlag(std::string_view name, bool value);
    bool GetFlag(std::string_view name) const;
    /// Enters a state at a share of its length.
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const;
    bool HasState(std::string_view state) const;
    /// The time in the current state as a share of its length; it goes on past 1.
    float NormalizedTime() const;
};

}  // namespace engine
