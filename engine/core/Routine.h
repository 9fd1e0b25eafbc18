#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::core {

// Resume on the next runner tick.
struct NextFrame {};

// Resume once the scaled frame deltas after this one add up to Seconds (0 waits one tick).
struct WaitForSeconds {
    template <class T>
        requires std::is_arithmetic_v<T>
    constexpr WaitForSeconds(T seconds) : Seconds(static_cast<float>(seconds)) {}
    float Seconds;
};

// As WaitForSeconds, but on real time, so it runs on while the game is paused.
struct WaitForSecondsRealtime {
    template <class T>
        requires std::is_arithmetic_v<T>
    constexpr WaitForSecondsRealtime(T seconds) : Seconds(static_cast<float>(seconds)) {}
    float Seconds;
};

// Goes on at once when the condition already holds, else on the first tick it holds.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F&& condition) : Condition(std::forward<F>(condition)) {
        CheckCondition<F>();
    }
    std::function<bool()> Condition;

    // GCC 12 destroys a lambda written inside a co_await expression twice. A lambda that only
    // captures pointers or references is safe there; one that owns state (a shared pointer, a
    // string) must be named first: `auto done = [op] {...}; co_await WaitUntil{done};`.
    template <class F>
    static constexpr void CheckCondition() {
        using Closure = std::decay_t<F>;
        if constexpr (!std::is_lvalue_reference_v<F> && !std::is_same_v<Closure, std::function<bool()>>) {
            static_assert(std::is_trivially_destructible_v<Closure>,
                          "name a condition that owns state before awaiting it (see WaitUntil)");
        }
    }
};

// Goes on at once when the condition is already false, else on the first tick it is false.
struct WaitWhile {
    template <class F>
    explicit WaitWhile(F&& condition) : Condition(std::forward<F>(condition)) {
        WaitUntil::CheckCondition<F>();
    }
    std::function<bool()> Condition;
};

// A coroutine run by a RoutineRunner, one step a frame. It starts only when started by a runner
// or awaited by another routine (which then goes on in the same tick the inner one finishes).
// An exception that leaves a routine is logged as an error and ends it together with the
// routines awaiting it.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool Done() const { return _handle && _handle.done(); }
    [[nodiscard]] Handle GetHandle() const { return _handle; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// What a suspended routine waits for; the runner polls it once a tick.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Realtime, Until, While };
    Kind Type = Kind::None;
    float Seconds = 0;
    float Elapsed = 0;
    std::function<bool()> Condition;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{}; }
    void return_void() noexcept {}
    void unhandled_exception();

    auto await_transform(NextFrame) { return WaitAwaiter{{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
    auto await_transform(WaitForSeconds wait) {
        return WaitAwaiter{{RoutineWait::Kind::Seconds, wait.Seconds, 0, {}}};
    }
    auto await_transform(WaitForSecondsRealtime wait) {
        return WaitAwaiter{{RoutineWait::Kind::Realtime, wait.Seconds, 0, {}}};
    }
    auto await_transform(WaitUntil&& wait) {
        return WaitAwaiter{{RoutineWait::Kind::Until, 0, 0, std::move(wait.Condition)}};
    }
    auto await_transform(const WaitUntil& wait) { return WaitAwaiter{{RoutineWait::Kind::Until, 0, 0, wait.Condition}}; }
    auto await_transform(WaitWhile&& wait) {
        return WaitAwaiter{{RoutineWait::Kind::While, 0, 0, std::move(wait.Condition)}};
    }
    auto await_transform(const WaitWhile& wait) { return WaitAwaiter{{RoutineWait::Kind::While, 0, 0, wait.Condition}}; }
    auto await_transform(Routine&& inner) { return NestedAwaiter{std::move(inner)}; }

    // The routine whose wait decides when this chain goes on: the deepest one awaited.
    [[nodiscard]] Handle Innermost();
    // Advances the wait by this tick; true when the routine should be resumed. A condition
    // that throws resumes the routine, which then rethrows at its wait.
    [[nodiscard]] bool PollWait();

private:
    struct WaitAwaiter {
        RoutineWait Wait;
        Handle Self{};
        bool await_ready();
        void await_suspend(Handle self);
        void await_resume();
    };

    struct NestedAwaiter {
        Routine Inner;
        [[nodiscard]] bool await_ready() const noexcept { return !Inner.Valid() || Inner.Done(); }
        Handle await_suspend(Handle outer) noexcept;
        void await_resume();
    };

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    RoutineWait _wait;
    Handle _outer{};
    Handle _inner{};
    // Thrown by an inner routine, rethrown in the outer one.
    std::exception_ptr _error;
    // Thrown by a wait condition, rethrown at the wait.
    std::exception_ptr _waitError;
};

} // namespace engine::core
