/*
 * Keeps started routines in a list and resumes those whose innermost wait is over. Stopping only
 * marks an entry; Sweep destroys marked and finished frames once _resumeDepth is back to 0,
 * because a frame must not be destroyed while it is executing.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace engine::core {

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    // Incremented first, so ids begin at 1 and 0 stays free for the invalid handle.
    const std::uint64_t id = ++_nextId;
    // Taken before the move below; it points at the coroutine frame, which stays put when the
    // entry moves or the vector grows.
    const Routine::Handle top = routine.GetHandle();
    _entries.push_back(Entry{id, std::move(routine), false});
    ++_resumeDepth;
    top.promise().Innermost().resume();
    --_resumeDepth;
    Sweep();
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    for (auto& entry : _entries) {
        if (entry.Id == handle.Id) entry.Stopped = true;
    }
    Sweep();
}

void RoutineRunner::StopAll() {
    for (auto& entry : _entries) entry.Stopped = true;
    Sweep();
}

void RoutineRunner::Tick() {
    if (_ticking) {
        Log::Warning("RoutineRunner: Tick from inside a routine is ignored");
        return;
    }
    _ticking = true;
    ++_resumeDepth;
    // Routines started during this tick sit past the end and wait for the next one.
    const size_t count = _entries.size();
    // Goes by index because a resumed routine may call Start and reallocate _entries. Nothing is
    // erased meanwhile, as _resumeDepth holds Sweep back.
    for (size_t i = 0; i < count; ++i) {
        if (!_entries[i].Alive()) continue;
        const Routine::Handle waiting = _entries[i].Body.GetHandle().promise().Innermost();
        if (!waiting.promise().PollWait()) continue;
        // A wait condition may have stopped this very routine.
        if (!_entries[i].Alive()) continue;
        waiting.resume();
    }
    --_resumeDepth;
    _ticking = false;
    Sweep();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Id == handle.Id && handle.IsValid() && e.Alive(); });
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.Alive(); }));
}

void RoutineRunner::Sweep() {
    if (_resumeDepth > 0) return;
    // Destroying a frame runs the routine's destructors, which may stop or start routines.
    ++_resumeDepth;
    while (true) {
        const auto firstDead =
            std::stable_partition(_entries.begin(), _entries.end(), [](const Entry& e) { return e.Alive(); });
        if (firstDead == _entries.end()) break;
        // Moved out and erased first, so destructors that call Start or Stop find a consistent
        // _entries; the loop then picks up whatever they stopped.
        std::vector<Entry> dead(std::make_move_iterator(firstDead), std::make_move_iterator(_entries.end()));
        _entries.erase(firstDead, _entries.end());
        dead.clear();
    }
    --_resumeDepth;
}

} // namespace engine::core
