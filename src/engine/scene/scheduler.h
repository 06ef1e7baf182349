#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps the behaviours' delayed calls and routines.
class Scheduler {
public:
    /// Runs the delayed calls that are due, earliest first, then the routines whose wait is over.
    static void Run();
    static void StopInactiveRoutines();
    /// Frees what belonged to destroyed behaviours.
    static void DropOrphans();

private:
    friend class Behaviour;
    struct Running;
    static void Start(Behaviour& owner, Routine routine);
    static void Resume(Running& running);
    static void RunCalls();
    static void RunRoutines();
    static std::vector<std::unique_ptr<Running>>& Routines();
};

}  // namespace engine
