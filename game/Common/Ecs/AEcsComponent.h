#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldRef.h"
#include "engine/scene/Component.h"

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
class AEcsComponent : public engine::scene::Component, public IEcsComponent {
public:
    [[nodiscard]] engine::ecs::Entity EcsEntity() const { return _entity; }
    // Also marks the component bound.
    void SetEcsEntity(engine::ecs::Entity entity) {
        _entity = entity;
        _isEcsInited = true;
    }
    // Null before binding and once the world is gone.
    [[nodiscard]] engine::ecs::World* World() const { return _world.Get(); }
    void SetWorld(engine::ecs::World& world) { _world = world.GetRef(); }
    [[nodiscard]] bool IsEcsInited() const { return _isEcsInited; }
    void SetIsEcsInited(bool isEcsInited) { _isEcsInited = isEcsInited; }

protected:
    AEcsComponent() = default;
    // A copy (a template's instance) starts unbound: it gets an entity of its own when registered.
    AEcsComponent(const AEcsComponent& other) : engine::scene::Component(other) {}

private:
    engine::ecs::Entity _entity = 0;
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
