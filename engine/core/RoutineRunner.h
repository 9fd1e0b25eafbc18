#pragma once
#include "engine/core/Routine.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace engine::core {

// Names a started routine; the default (Id 0) names none.
struct RoutineHandle {
    std::uint64_t Id = 0;
    [[nodiscard]] bool IsValid() const { return Id != 0; }
    auto operator<=>(const RoutineHandle&) const = default;
};

// Steps routines once a frame, in the order they were started.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait. Started during a Tick, it is first resumed
    // in the next one. An empty routine gives the invalid handle.
    RoutineHandle Start(Routine routine);
    // Safe for finished and unknown handles, during a Tick and from inside the routine itself
    // (which then runs on to its next wait and no further).
    void Stop(RoutineHandle handle);
    void StopAll();
    // Resumes every routine whose wait is over, each at most once.
    void Tick();

    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] int Count() const;

private:
    struct Entry {
        std::uint64_t Id;
        Routine Body;
        bool Stopped;
        [[nodiscard]] bool Alive() const { return !Stopped && !Body.Done(); }
    };

    // Frames are destroyed only when no routine is on the stack.
    void Sweep();

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 0;
    int _resumeDepth = 0;
    bool _ticking = false;
};

} // namespace engine::core
