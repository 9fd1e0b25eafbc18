#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/IPool.h"
#include "engine/ecs/Mask.h"
#include "engine/ecs/PackedEntityWithWorld.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/TypeId.h"
#include "engine/ecs/WorldConfig.h"
#include "engine/ecs/WorldRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine::ecs {

// Entities, their component pools and the filters over them.
class World {
public:
    explicit World(const WorldConfig& config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    World(World&&) = delete;
    World& operator=(World&&) = delete;

    // Reuses the most recently deleted id first, else hands out a new slot.
    Entity NewEntity();
    // Removes every component (filters follow) and marks the entity dead; a dead entity is ignored.
    void DelEntity(Entity e);
    // Positive while alive, non-positive once deleted; 0 for an id never handed out.
    [[nodiscard]] std::int16_t GetEntityGen(Entity e) const;
    // Id slots handed out so far, live or deleted.
    [[nodiscard]] int GetEntitiesCount() const { return static_cast<int>(_entities.size()); }
    [[nodiscard]] int GetComponentsCount(Entity e) const;
    [[nodiscard]] bool IsEntityAlive(Entity e) const {
        return static_cast<std::size_t>(e) < _entities.size() && _entities[static_cast<std::size_t>(e)].Gen > 0;
    }

    // False once destroyed.
    [[nodiscard]] bool IsAlive() const { return !_destroyed; }
    // Deletes every entity, then marks the world destroyed; idempotent.
    void Destroy();

    template <class T>
    Pool<T>& GetPool();
    [[nodiscard]] int GetPoolsCount() const { return static_cast<int>(_pools.size()); }
    [[nodiscard]] IPool& GetPoolById(int id) { return *_pools.at(static_cast<std::size_t>(id)); }

    template <class... Inc>
    [[nodiscard]] Mask Filter();
    [[nodiscard]] int GetFiltersCount() const { return static_cast<int>(_filters.size()); }

    [[nodiscard]] WorldRef GetRef() const { return WorldRef(_self); }
    [[nodiscard]] PackedEntityWithWorld PackEntityWithWorld(Entity e) const;

private:
    template <class>
    friend class Pool;
    friend class Mask;

    struct EntityData {
        std::int16_t Gen = 0;
        std::int16_t ComponentsCount = 0;
    };

    template <class T>
    Pool<T>& CreatePool(std::size_t typeId);
    void RegisterPool(std::unique_ptr<IPool> pool, std::size_t typeId);
    // Sorts the ids in place.
    ecs::Filter& GetFilter(std::span<int> include, std::span<int> exclude);

    // Called by a pool after it stored a component.
    void OnComponentAdded(Entity e, int poolId);
    // The filters' side of a change; AnyLocked when some filter of the world is being iterated.
    template <bool AnyLocked>
    void NotifyAdded(Entity e, std::size_t pool, const std::uint64_t* bits);
    template <bool AnyLocked>
    void NotifyRemoving(Entity e, std::size_t pool, const std::uint64_t* bits);
    // The filters reaching past the first mask word, rare enough to stay out of line.
    void NotifyWide(Entity e, std::size_t pool, const std::uint64_t* bits, bool added);
    // Called by a pool before it drops a component; true when that was the entity's last one.
    [[nodiscard]] bool OnComponentRemoving(Entity e, int poolId);
    [[nodiscard]] std::uint64_t* ComponentBits(Entity e) {
        return &_record.Bits[static_cast<std::size_t>(e) * _record.Words];
    }
    void GrowBitWords(std::size_t words);
    // Gives every filter room for the entity slots handed out so far.
    void GrowFilterSlots();

    WorldConfig _config;
    std::vector<EntityData> _entities;
    std::vector<Entity> _recycled;
    // Each entity's components as a bit mask over pool ids; the pools read presence from it.
    ComponentRecord _record;

    std::vector<std::unique_ptr<IPool>> _pools;
    std::vector<IPool*> _poolsByType;
    // A filter whose components all sit in the first mask word, as the pools that decide its
    // membership see it: it matches when the entity's word 0 masked by Mask0 (included and excluded
    // bits) equals Want0 (the included bits), a test that reads nothing of the filter itself.
    struct FilterHook {
        std::uint64_t Want0;
        std::uint64_t Mask0;
        ecs::Filter* Target;
    };
    // The filters a pool decides: those that include it and those that exclude it, the rare ones
    // reaching past the first mask word apart.
    struct PoolHooks {
        std::vector<FilterHook> Including;
        std::vector<FilterHook> Excluding;
        std::vector<ecs::Filter*> IncludingWide;
        std::vector<ecs::Filter*> ExcludingWide;
        bool AnyWide = false;
    };
    std::vector<PoolHooks> _hooks;
    // Filters being iterated right now; while 0, changes reach every filter at once.
    int _lockedFilters = 0;
    // Entity slots every filter has room for; at least the slots handed out.
    std::size_t _filterSlots = 0;
    std::vector<std::unique_ptr<ecs::Filter>> _filters;
    std::unordered_multimap<std::size_t, ecs::Filter*> _filtersByMask;

    std::shared_ptr<World*> _self;
    bool _destroyed = false;
};

template <class T>
Pool<T>& World::GetPool() {
    const auto typeId = static_cast<std::size_t>(TypeId<T>());
    if (typeId < _poolsByType.size()) {
        if (IPool* pool = _poolsByType[typeId]) return *static_cast<Pool<T>*>(pool);
    }
    return CreatePool<T>(typeId);
}

template <class T>
Pool<T>& World::CreatePool(std::size_t typeId) {
    auto* pool = new Pool<T>(*this, static_cast<int>(_pools.size()), _config.Entities, _record);
    RegisterPool(std::unique_ptr<IPool>(pool), typeId);
    return *pool;
}

template <class... Inc>
Mask World::Filter() {
    Mask mask(*this);
    (mask.Inc<Inc>(), ...);
    return mask;
}

template <class T>
Mask& Mask::Inc() {
    _include.Push(_world->GetPool<T>().GetId());
    return *this;
}

template <class T>
Mask& Mask::Exc() {
    _exclude.Push(_world->GetPool<T>().GetId());
    return *this;
}

// Inline into every add and remove: they run once for each filter the pool decides, and a call
// with its register saves would cost about as much as the filters themselves.
template <bool AnyLocked>
[[gnu::always_inline]] inline void World::NotifyAdded(Entity e, std::size_t pool, const std::uint64_t* bits) {
    const PoolHooks& hooks = _hooks[pool];
    const std::uint64_t word0 = bits[0];
    for (const FilterHook& hook : hooks.Including) {
        if ((word0 & hook.Mask0) != hook.Want0) continue;
        if constexpr (AnyLocked) {
            hook.Target->AddEntity(e);
        } else {
            hook.Target->AddNow(e);
        }
    }
    // Before the change the entity lacked this excluded component: that is when it was a member.
    const std::uint64_t without = word0 & ~(std::uint64_t{1} << (pool % 64));
    for (const FilterHook& hook : hooks.Excluding) {
        if ((without & hook.Mask0) == hook.Want0) hook.Target->RemoveEntity(e);
    }
    if (hooks.AnyWide) [[unlikely]] NotifyWide(e, pool, bits, true);
}

template <bool AnyLocked>
[[gnu::always_inline]] inline void World::NotifyRemoving(Entity e, std::size_t pool, const std::uint64_t* bits) {
    const PoolHooks& hooks = _hooks[pool];
    const std::uint64_t word0 = bits[0];
    for (const FilterHook& hook : hooks.Including) {
        if ((word0 & hook.Mask0) != hook.Want0) continue;
        if constexpr (AnyLocked) {
            hook.Target->RemoveEntity(e);
        } else {
            hook.Target->RemoveNow(e);
        }
    }
    const std::uint64_t without = word0 & ~(std::uint64_t{1} << (pool % 64));
    for (const FilterHook& hook : hooks.Excluding) {
        if ((without & hook.Mask0) == hook.Want0) hook.Target->AddEntity(e);
    }
    if (hooks.AnyWide) [[unlikely]] NotifyWide(e, pool, bits, false);
}

[[gnu::always_inline]] inline void World::OnComponentAdded(Entity e, int poolId) {
    const auto pool = static_cast<std::size_t>(poolId);
    std::uint64_t* bits = ComponentBits(e);
    bits[pool / 64] |= std::uint64_t{1} << (pool % 64);
    ++_entities[static_cast<std::size_t>(e)].ComponentsCount;
    if (_lockedFilters == 0) {
        NotifyAdded<false>(e, pool, bits);
    } else {
        NotifyAdded<true>(e, pool, bits);
    }
}

[[gnu::always_inline]] inline bool World::OnComponentRemoving(Entity e, int poolId) {
    const auto pool = static_cast<std::size_t>(poolId);
    std::uint64_t* bits = ComponentBits(e);
    if (_lockedFilters == 0) {
        NotifyRemoving<false>(e, pool, bits);
    } else {
        NotifyRemoving<true>(e, pool, bits);
    }
    bits[pool / 64] &= ~(std::uint64_t{1} << (pool % 64));
    return --_entities[static_cast<std::size_t>(e)].ComponentsCount == 0;
}

template <class T>
T& Pool<T>::Add(Entity e) {
    if (!_world->IsEntityAlive(e)) throw std::logic_error("component added to a dead entity");
    if (Has(e)) throw std::logic_error("component added twice");
    const auto index = static_cast<std::size_t>(e);
    Reserve(index);
    T* value = Cell(index);
    if constexpr (!kSharedTag) ::new (static_cast<void*>(value)) T();
    ++_count;
    _world->OnComponentAdded(e, _id);
    return *value;
}

template <class T>
void Pool<T>::Del(Entity e) {
    if (!Has(e)) return;
    const bool last = _world->OnComponentRemoving(e, _id);
    const auto index = static_cast<std::size_t>(e);
    --_count;
    if constexpr (!kSharedTag) std::destroy_at(Cell(index));
    if (last) _world->DelEntity(e);
}

} // namespace engine::ecs
