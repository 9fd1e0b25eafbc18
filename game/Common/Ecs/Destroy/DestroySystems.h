#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/PackedEntity.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"

#include <vector>

namespace engine::scene {
class SceneObject;
}

namespace Common::Ecs::Destroy {

// Marks every descendant of a marked parent, unlinks it and lifts its scene object to the scene
// root (keeping its local pose), so the steps after it tear each one down on its own.
class UnpackChildsBeforeDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<Destroy, EcsChilds>> _filter{this};
    engine::ecs::WorldInject _world{this};
    // Kept between passes so a pass allocates nothing once warm.
    std::vector<PackedEntityPtr> _descendants;
    std::vector<engine::scene::SceneObject*> _objects;
};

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
