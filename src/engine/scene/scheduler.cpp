/*
 * Runs the behaviours' delayed calls and coroutines, both kept in lists shared by all behaviours
 * and tied to their owner by a Ref. Calls are sorted by due time and run before the routines in
 * each Run. A stopped routine is first marked and then freed in a later sweep, since it may be the
 * one that is executing.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct DelayedCall {
    Ref<Behaviour> owner;
    std::string name;
    float dueTime;
    std::uint64_t serial;
    std::function<void()> call;
};

std::vector<DelayedCall> calls;
std::uint64_t nextCallSerial = 0;

}  // namespace

struct Scheduler::Running {
    Ref<Behaviour> owner;
    Routine routine;
    std::int64_t lastFrame = 0;
    /// A routine may stop itself, so it is only marked, and freed later.
    bool isStopped = false;
};

std::vector<std::unique_ptr<Scheduler::Running>>& Scheduler::Routines() {
    static std::vector<std::unique_ptr<Running>> routines;
    return routines;
}

void Wait::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().isUnscaled = isUnscaled;
    // RunRoutines compares this time with the same clock. NextFrame gives zero seconds, which is
    // due at once, so it is lastFrame that holds the routine back until the next frame.
    routine.promise().wakeTime = (isUnscaled ? Time::UnscaledNow() : Time::Now()) + seconds;
}

void Behaviour::CallAfter(std::string name, float seconds, std::function<void()> call) {
    DelayedCall delayed{this, std::move(name), Time::Now() + seconds, nextCallSerial++, std::move(call)};
    // Keeps the list sorted; a call with an equal due time goes behind the earlier ones.
    const auto place = std::ranges::upper_bound(calls, delayed.dueTime, {}, &DelayedCall::dueTime);
    calls.insert(place, std::move(delayed));
}

void Behaviour::CancelCall(std::string_view name) {
    std::erase_if(calls, [&](const DelayedCall& call) { return call.owner == this && call.name == name; });
}

void Behaviour::CancelCalls() {
    std::erase_if(calls, [&](const DelayedCall& call) { return call.owner == this; });
}

bool Behaviour::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.owner == this && call.name == name; });
}

void Behaviour::StartRoutine(Routine routine) {
    if (GetObject().IsActive()) {
        Scheduler::Start(*this, std::move(routine));
    } else {
        Log::Warning("A routine cannot start on the inactive object {}", GetObject().Path());
    }
}

void Behaviour::StopRoutines() {
    for (const auto& running : Scheduler::Routines()) running->isStopped |= running->owner == this;
}

void Scheduler::Start(Behaviour& owner, Routine routine) {
    Routines().push_back(std::make_unique<Running>(Running{&owner, std::move(routine)}));
    // The part up to the first wait runs here, inside StartRoutine.
    Resume(*Routines().back());
}

void Scheduler::Resume(Running& running) {
    Behaviour* owner = running.owner;
    if (!owner) return;
    running.lastFrame = Time::FrameCount();
    World::Guarded(*owner, [&running] { running.routine.handle.resume(); });
    // A routine that ended by an exception counts as done too, so it is not resumed again.
    running.isStopped |= running.routine.handle.done();
}

void Scheduler::Run() {
    RunCalls();
    RunRoutines();
}

void Scheduler::RunCalls() {
    // Calls made from here on wait for the next frame, so one that renews itself at once cannot hang the game.
    const std::uint64_t firstNewSerial = nextCallSerial;
    for (std::size_t i = 0; i < calls.size() && calls[i].dueTime <= Time::Now();) {
        if (calls[i].serial >= firstNewSerial) {
            ++i;
            continue;
        }
        // Taken out of the list first, because the call may add or cancel calls itself.
        const DelayedCall due = std::move(calls[i]);
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
        if (due.owner) World::Guarded(*due.owner, due.call);
        // The call may have shifted the entries, so the scan begins again; new ones are skipped by
        // their serial.
        i = 0;
    }
}

void Scheduler::RunRoutines() {
    auto& routines = Routines();
    // A resumed routine may start others and grow the vector; the index stays valid, and so does
    // the Running, which lives on the heap.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        Running& running = *routines[i];
        if (running.isStopped || running.lastFrame == Time::FrameCount()) continue;
        const auto& wait = running.routine.handle.promise();
        if (wait.wakeTime <= (wait.isUnscaled ? Time::UnscaledNow() : Time::Now())) Resume(running);
    }
    std::erase_if(routines, [](const auto& running) { return running->isStopped; });
}

void Scheduler::StopInactiveRoutines() {
    for (const auto& running : Routines()) {
        running->isStopped |= !running->owner || !running->owner->GetObject().IsActive();
    }
}

void Scheduler::DropOrphans() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
    std::erase_if(Routines(), [](const auto& running) { return !running->owner; });
}

}  // namespace engine
