#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// A function that waits across frames: it returns `Routine`, uses `co_await`, and is given to `StartRoutine`.
///
/// Take parameters by value, and never make a capturing lambda a routine: the captures die at the first wait.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        float wakeTime = 0;
        bool isUnscaled = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Handle handle;
};

/// What a routine awaits. Every wait lasts at least until the next frame.
struct Wait {
    float seconds;
    bool isUnscaled;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {0, true};
}
inline Wait WaitSeconds(float seconds) {
    return {seconds, false};
}
inline Wait WaitUnscaled(float seconds) {
    return {seconds, true};
}

}  // namespace engine
