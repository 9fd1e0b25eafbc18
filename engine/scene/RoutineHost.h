#pragma once
#include "engine/core/RoutineRunner.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace engine::scene {

// Runs routines on behalf of a scene object: they end when the object goes away with its scene.
class RoutineHost final : public Component {
public:
    explicit RoutineHost(core::RoutineRunner& runner) : _runner(runner) {}
    ~RoutineHost() override { StopAll(); }

    core::RoutineHandle Start(core::Routine routine) {
        Forget();
        const auto handle = _runner.Start(std::move(routine));
        if (_runner.IsRunning(handle)) _handles.push_back(handle);
        return handle;
    }

    void Stop(core::RoutineHandle handle) {
        _runner.Stop(handle);
        _handles.erase(std::remove(_handles.begin(), _handles.end(), handle), _handles.end());
    }

    void StopAll() {
        for (const auto handle : _handles) _runner.Stop(handle);
        _handles.clear();
    }

    void OnDestroy() override { StopAll(); }

private:
    // Drops the handles of routines that have finished on their own.
    void Forget() {
        _handles.erase(std::remove_if(_handles.begin(), _handles.end(),
                                      [this](core::RoutineHandle h) { return !_runner.IsRunning(h); }),
                       _handles.end());
    }

    core::RoutineRunner& _runner;
    std::vector<core::RoutineHandle> _handles;
};

} // namespace engine::scene
