#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::services {

// Calls a local stand-in makes later: each runs at the first tick after the one it was asked in,
// once its delay of real time has passed, so no answer ever comes inside the call that asked.
class FrameSchedule {
public:
    void After(float seconds, std::function<void()> call) {
        _calls.push_back({_elapsed + seconds, _ticks, std::move(call)});
    }
    void NextFrame(std::function<void()> call) { After(0, std::move(call)); }

    // One frame of realDelta seconds; calls asked for while it runs wait for a later tick.
    void Tick(float realDelta) {
        _elapsed += realDelta;
        std::vector<std::function<void()>> due;
        for (auto it = _calls.begin(); it != _calls.end();) {
            if (it->AskedAtTick < _ticks && it->DueAt <= _elapsed) {
                due.push_back(std::move(it->Call));
                it = _calls.erase(it);
            } else {
                ++it;
            }
        }
        ++_ticks;
        for (auto& call : due) call();
    }

    [[nodiscard]] bool Empty() const { return _calls.empty(); }

private:
    struct Entry {
        double DueAt;
        long AskedAtTick;
        std::function<void()> Call;
    };
    std::vector<Entry> _calls;
    double _elapsed = 0;
    long _ticks = 0;
};

} // namespace engine::services
