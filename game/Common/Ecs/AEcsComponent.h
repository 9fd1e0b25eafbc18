#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldRef.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Common::Ecs {

// Something that can be told which entity it belongs to.
class IEcsComponent {
public:
    virtual ~IEcsComponent() = default;
    virtual void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) = 0;
};

// Base of every entity-aware component of a scene object. Unbound (entity 0, no world) until
// EcsFactory::RegisterInEcs binds it; nothing unbinds it. The world is held weakly, so a component
// that outlives its scene's world reports no world instead of a dangling one.
// The binding also keeps the entity's generation: once the entity is deleted its id may be handed
// to another entity, and the component must not speak for that one (see TryGetLiveEntity).
class AEcsComponent : public engine::scene::Component, public IEcsComponent {
public:
    [[nodiscard]] engine::ecs::Entity EcsEntity() const { return _entity; }
    // Also marks the component bound; takes the entity's generation from the world when it has one.
    void SetEcsEntity(engine::ecs::Entity entity) {
        _entity = entity;
        _isEcsInited = true;
        if (const engine::ecs::World* world = _world.Get()) _entityGen = world->GetEntityGen(entity);
    }
    // Generation of the bound entity when it was bound; 0 before binding.
    [[nodiscard]] std::int16_t EcsEntityGen() const { return _entityGen; }
    // Null before binding and once the world is gone.
    [[nodiscard]] engine::ecs::World* World() const { return _world.Get(); }
    // Also takes the bound entity's generation from the world.
    void SetWorld(engine::ecs::World& world) {
        _world = world.GetRef();
        _entityGen = world.GetEntityGen(_entity);
    }
    [[nodiscard]] bool IsEcsInited() const { return _isEcsInited; }
    void SetIsEcsInited(bool isEcsInited) { _isEcsInited = isEcsInited; }

    // True with the world and entity when the component is bound, its world lives and the very
    // entity it was bound to is still alive (not a later one that reuses the id).
    [[nodiscard]] bool TryGetLiveEntity(engine::ecs::World*& world, engine::ecs::Entity& entity) const {
        engine::ecs::World* bound = _world.Get();
        if (!_isEcsInited || bound == nullptr || !bound->IsAlive() || !bound->IsEntityAlive(_entity) ||
            bound->GetEntityGen(_entity) != _entityGen) {
            return false;
        }
        world = bound;
        entity = _entity;
        return true;
    }
    [[nodiscard]] bool HasLiveEntity() const {
        engine::ecs::World* world = nullptr;
        engine::ecs::Entity entity = 0;
        return TryGetLiveEntity(world, entity);
    }

protected:
    AEcsComponent() = default;
    // A copy (a template's instance) starts unbound: it gets an entity of its own when registered.
    AEcsComponent(const AEcsComponent& other) : engine::scene::Component(other) {}

private:
    engine::ecs::Entity _entity = 0;
    std::int16_t _entityGen = 0;
    engine::ecs::WorldRef _world;
    bool _isEcsInited = false;
};

// Base of the holder components, which reach into their scene object and place what they find on
// the entity.
class MonoEcsComponent : public AEcsComponent {
protected:
    MonoEcsComponent() = default;
    MonoEcsComponent(const MonoEcsComponent& other) = default;
};

} // namespace Common::Ecs
