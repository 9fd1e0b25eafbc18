#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Destroy {

// Asks the scene to destroy the object of every marked entity; it goes at the end of the frame.
class GameObjectDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& /*systems*/) override {
        auto& views = _views.Value();
        for (const engine::ecs::Entity entity : _filter.Value()) {
            if (auto* object = views.Get(entity).GameObject.Get()) object->Destroy();
        }
    }

private:
    engine::ecs::FilterInject<engine::ecs::Inc<Destroy, GameObjectComponent>> _filter{this};
    engine::ecs::PoolInject<GameObjectComponent> _views{this};
};

} // namespace Common::Ecs::Destroy
