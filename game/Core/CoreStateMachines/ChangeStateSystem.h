#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include "engine/core/Log.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"

#include <string>

namespace Core::CoreStateMachines {

// Applies the requests of one transition. A request is applied only while the machine is in its
// From phase: a stale or repeated one (a second click, victory after defeat) would otherwise give
// the machine two phases and run an entry hook twice. Such a request is dropped with a warning.
// Every request entity goes through the destroy pipeline.
template <class From, class To>
class ChangeStateSystem : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) final {
        auto& requests = _requests.Value();
        if (requests.GetEntitiesCount() == 0) return;
        engine::ecs::World& world = systems.GetWorld();
        auto& fromTags = world.GetPool<From>();
        auto& destroys = world.GetPool<Common::Ecs::Destroy::Destroy>();
        for (const engine::ecs::Entity machine : _machines.Value()) {
            for (const engine::ecs::Entity request : requests) {
                if (fromTags.Has(machine)) {
                    Change(machine, world);
                } else {
                    engine::core::Log::Warning(std::string("The run ignores a change from ") + std::string(From::Name) +
                                               " to " + std::string(To::Name) + ": it is not in " +
                                               std::string(From::Name));
                }
                if (!destroys.Has(request)) destroys.Add(request);
            }
        }
    }

protected:
    // The entry hook of To, once per applied request.
    virtual void OnChanged() = 0;

private:
    void Change(engine::ecs::Entity machine, engine::ecs::World& world) {
        world.GetPool<From>().Del(machine);
        Common::Ecs::EcsFactory::GetOrCreate<To>(machine, world);
        OnChanged();
    }

    engine::ecs::FilterInject<engine::ecs::Inc<CoreStateMachine>> _machines{this};
    engine::ecs::FilterInject<engine::ecs::Inc<ChangeState<From, To>>> _requests{this};
};

} // namespace Core::CoreStateMachines
