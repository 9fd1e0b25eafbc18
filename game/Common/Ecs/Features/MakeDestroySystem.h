#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/ecs/Systems.h"

namespace Common::Ecs::Features {

// Sends every entity with T through the destroy pipeline; T stays until the entity goes.
template <class T>
class MakeDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems&) override {
        for (const Entity entity : _filter.Value()) {
            EcsFactory::GetOrCreate<Destroy::Destroy>(entity, _world.Value());
        }
    }

private:
    engine::ecs::FilterInject<engine::ecs::Inc<T>> _filter{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Features
