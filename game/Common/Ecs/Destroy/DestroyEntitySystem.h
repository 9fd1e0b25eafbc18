#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

namespace Common::Ecs::Destroy {

// Deletes every marked entity with all its components; its cached reference turns invalid.
class DestroyEntitySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& /*systems*/) override {
        auto& world = _world.Value();
        for (const engine::ecs::Entity entity : _filter.Value()) world.DelEntity(entity);
    }

private:
    engine::ecs::FilterInject<engine::ecs::Inc<Destroy>> _filter{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Destroy
