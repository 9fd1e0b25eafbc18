/*
 * Runs the coroutine side of a routine: owning the frame, suspending on a wait and nesting one
 * routine in another. A wait is kept in the promise on suspension, and the runner polls the wait
 * of the innermost routine in a chain to decide when to resume it. Awaiting a routine links both
 * promises through _outer and _inner and enters the inner one directly; its end resumes the outer
 * one within the same call.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <string>

namespace engine::core {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // With an outer routine the exception is kept for NestedAwaiter::await_resume to rethrow
    // there; the outermost routine has nobody to pass it to, so it is logged.
    if (_outer) {
        _error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed: unknown exception");
    }
}

Routine::Handle Routine::promise_type::Innermost() {
    Handle current = Handle::from_promise(*this);
    while (current.promise()._inner) current = current.promise()._inner;
    return current;
}

bool Routine::promise_type::PollWait() {
    try {
        switch (_wait.Type) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds:
            // Elapsed starts at 0, so 0.05 s at 0.02 s a tick gives 0.02, 0.04, 0.06 and ends on
            // the third poll.
            _wait.Elapsed += Time::DeltaTime();
            return _wait.Elapsed >= _wait.Seconds;
        case RoutineWait::Kind::Realtime:
            _wait.Elapsed += Time::UnscaledDeltaTime();
            return _wait.Elapsed >= _wait.Seconds;
        case RoutineWait::Kind::Until: return _wait.Condition();
        case RoutineWait::Kind::While: return !_wait.Condition();
        }
    } catch (...) {
        _waitError = std::current_exception();
        return true;
    }
    return true;
}

bool Routine::promise_type::WaitAwaiter::await_ready() {
    switch (Wait.Type) {
    case RoutineWait::Kind::Until: return Wait.Condition();
    case RoutineWait::Kind::While: return !Wait.Condition();
    default: return false;
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle self) {
    Self = self;
    self.promise()._wait = std::move(Wait);
}

void Routine::promise_type::WaitAwaiter::await_resume() {
    // Self is set only on suspension, so a wait that was ready at once has nothing to clear or
    // rethrow.
    if (!Self) return;
    auto& promise = Self.promise();
    promise._wait = RoutineWait{};
    if (auto error = std::exchange(promise._waitError, nullptr)) std::rethrow_exception(error);
}

Routine::Handle Routine::promise_type::NestedAwaiter::await_suspend(Handle outer) noexcept {
    const Handle inner = Inner.GetHandle();
    inner.promise()._outer = outer;
    outer.promise()._inner = inner;
    return inner;
}

void Routine::promise_type::NestedAwaiter::await_resume() {
    if (!Inner.Valid()) return;
    if (auto error = std::exchange(Inner.GetHandle().promise()._error, nullptr)) std::rethrow_exception(error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    const Handle outer = self.promise()._outer;
    if (!outer) return std::noop_coroutine();
    // Unlinked before the outer routine resumes, or Innermost would still lead to this finished
    // frame.
    outer.promise()._inner = {};
    return outer;
}

} // namespace engine::core
