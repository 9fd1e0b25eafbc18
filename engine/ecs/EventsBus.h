#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldConfig.h"

#include <cstddef>
#include <vector>

namespace engine::ecs {

// Events as components on entities of a world of their own: one entity an event, or one shared
// entity a type for singleton events.
class EventsBus {
public:
    EventsBus(int eventCapacity, int singletonCapacity)
        : _world(WorldConfig{.Entities = eventCapacity, .PoolDenseSize = eventCapacity}) {
        _singletons.reserve(static_cast<std::size_t>(singletonCapacity > 0 ? singletonCapacity : 0));
    }

    template <class T>
    T& NewEvent() {
        return _world.GetPool<T>().Add(_world.NewEntity());
    }

    // The type's one event, created on first use and handed back as is afterwards.
    template <class T>
    T& NewEventSingleton() {
        auto& pool = _world.GetPool<T>();
        const auto slot = static_cast<std::size_t>(pool.GetId());
        if (slot >= _singletons.size()) _singletons.resize(slot + 1, -1);
        const Entity known = _singletons[slot];
        if (known >= 0 && pool.Has(known)) return pool.Get(known);
        const Entity e = _world.NewEntity();
        _singletons[slot] = e;
        return pool.Add(e);
    }

    template <class T>
    [[nodiscard]] bool HasEvents() {
        return _world.GetPool<T>().GetCount() > 0;
    }

    // Deletes every event of type T.
    template <class T>
    void DestroyEvents() {
        auto& pool = _world.GetPool<T>();
        if (pool.GetCount() == 0) return;
        for (const Entity e : _world.Filter<T>().End()) pool.Del(e);
    }

    [[nodiscard]] World& GetEventsWorld() { return _world; }
    void Destroy() { _world.Destroy(); }
    [[nodiscard]] bool IsDestroyed() const { return !_world.IsAlive(); }

private:
    World _world;
    // Pool id -> entity of that type's singleton event, -1 when none yet.
    std::vector<Entity> _singletons;
};

} // namespace engine::ecs
