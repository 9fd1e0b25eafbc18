#include "engine/ecs/Systems.h"

#include "engine/ecs/InjectHost.h"

#include <cstddef>
#include <utility>

namespace engine::ecs {

Systems& Systems::Add(std::shared_ptr<IEcsSystem> system) {
    if (auto* run = dynamic_cast<IEcsRunSystem*>(system.get())) _runSystems.push_back(run);
    _systems.push_back(std::move(system));
    return *this;
}

void Systems::Inject() {
    for (const auto& system : _systems) {
        if (auto* host = dynamic_cast<InjectHost*>(system.get())) host->InjectFields(*this);
    }
    _injected = true;
}

void Systems::Init() {
    if (!_injected) Inject();
    for (const auto& system : _systems) {
        if (auto* pre = dynamic_cast<IEcsPreInitSystem*>(system.get())) pre->PreInit(*this);
    }
    for (const auto& system : _systems) {
        if (auto* init = dynamic_cast<IEcsInitSystem*>(system.get())) init->Init(*this);
    }
}

void Systems::Run() {
    // By index: a system may add others while the pass runs.
    for (std::size_t i = 0; i < _runSystems.size(); ++i) _runSystems[i]->Run(*this);
}

void Systems::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    for (const auto& system : _systems) {
        if (auto* destroy = dynamic_cast<IEcsDestroySystem*>(system.get())) destroy->Destroy(*this);
    }
    for (const auto& system : _systems) {
        if (auto* post = dynamic_cast<IEcsPostDestroySystem*>(system.get())) post->PostDestroy(*this);
    }
}

} // namespace engine::ecs
