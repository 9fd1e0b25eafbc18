#include "engine/ecs/World.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine::ecs {

int NextTypeId() {
    static int next = 0;
    return next++;
}

namespace {

constexpr std::int16_t kMaxGen = std::numeric_limits<std::int16_t>::max();

std::size_t HashMask(std::span<const int> include, std::span<const int> exclude) {
    std::size_t hash = include.size() * 31 + exclude.size();
    for (const int id : include) hash = hash * 314159 + std::hash<int>{}(id);
    for (const int id : exclude) hash = hash * 314159 + std::hash<int>{}(-id - 1);
    return hash;
}

std::span<int> SortUnique(std::span<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids.first(static_cast<std::size_t>(std::unique(ids.begin(), ids.end()) - ids.begin()));
}

bool SameIds(const std::vector<const IPool*>& pools, std::span<const int> ids) {
    return std::equal(pools.begin(), pools.end(), ids.begin(), ids.end(),
                      [](const IPool* pool, int id) { return pool->GetId() == id; });
}

} // namespace

World::World(const WorldConfig& config)
    : _config(config),
      _self(std::make_shared<World*>(this)) {
    _record.Words = static_cast<std::size_t>(std::max(1, (config.Pools + 63) / 64));
    const auto entities = static_cast<std::size_t>(std::max(0, config.Entities));
    _entities.reserve(entities);
    _record.Bits.reserve(entities * _record.Words);
    _recycled.reserve(static_cast<std::size_t>(std::max(0, config.PoolRecycledSize)));
    _pools.reserve(static_cast<std::size_t>(std::max(0, config.Pools)));
    _hooks.reserve(_pools.capacity());
    _filters.reserve(static_cast<std::size_t>(std::max(0, config.Filters)));
    _filterSlots = std::max<std::size_t>(entities, 1);
}

World::~World() {
    Destroy();
    // Weak handles see the world gone before any of its parts are freed.
    *_self = nullptr;
    _self.reset();
}

Entity World::NewEntity() {
    if (_destroyed) throw std::logic_error("entity created in a destroyed world");
    if (!_recycled.empty()) {
        const Entity e = _recycled.back();
        _recycled.pop_back();
        auto& data = _entities[static_cast<std::size_t>(e)];
        // Generations count 1..32767 and wrap to 1, so a live entity is never 0 or negative.
        data.Gen = data.Gen == -kMaxGen ? std::int16_t{1} : static_cast<std::int16_t>(1 - data.Gen);
        return e;
    }
    const auto e = static_cast<Entity>(_entities.size());
    _entities.push_back({1, 0});
    _record.Bits.resize(_entities.size() * _record.Words, 0);
    _record.Entities = _entities.size();
    if (_entities.size() > _filterSlots) GrowFilterSlots();
    return e;
}

void World::GrowFilterSlots() {
    _filterSlots = std::max(_entities.size(), _filterSlots * 2);
    for (const auto& filter : _filters) filter->Resize(_filterSlots);
}

void World::DelEntity(Entity e) {
    if (!IsEntityAlive(e)) return;
    // Newest pools first. The components go here rather than through each pool's Del, so that
    // one with nothing to destroy costs no call into its pool.
    for (std::size_t word = _record.Words; word-- > 0;) {
        while (const std::uint64_t bits = ComponentBits(e)[word]) {
            const auto poolId = word * 64 + static_cast<std::size_t>(63 - std::countl_zero(bits));
            IPool& pool = *_pools[poolId];
            (void)OnComponentRemoving(e, static_cast<int>(poolId));
            --pool._count;
            if (!pool._trivialCells) {
                pool.DestroyCell(e);
                // A destructor that deleted the entity itself has finished the job.
                if (!IsEntityAlive(e)) return;
            }
        }
    }
    auto& data = _entities[static_cast<std::size_t>(e)];
    data.Gen = static_cast<std::int16_t>(-data.Gen);
    _recycled.push_back(e);
}

std::int16_t World::GetEntityGen(Entity e) const {
    if (static_cast<std::size_t>(e) >= _entities.size()) return 0;
    return _entities[static_cast<std::size_t>(e)].Gen;
}

int World::GetComponentsCount(Entity e) const {
    if (static_cast<std::size_t>(e) >= _entities.size()) return 0;
    return _entities[static_cast<std::size_t>(e)].ComponentsCount;
}

void World::Destroy() {
    if (_destroyed) return;
    for (auto e = static_cast<Entity>(_entities.size()) - 1; e >= 0; --e) DelEntity(e);
    _destroyed = true;
}

PackedEntityWithWorld World::PackEntityWithWorld(Entity e) const {
    return {e, GetEntityGen(e), GetRef()};
}

bool PackedEntityWithWorld::Unpack(ecs::World*& world, Entity& entity) const {
    ecs::World* target = World.Get();
    if (target == nullptr || !target->IsAlive() || !target->IsEntityAlive(Id) || target->GetEntityGen(Id) != Gen) {
        return false;
    }
    world = target;
    entity = Id;
    return true;
}

void World::RegisterPool(std::unique_ptr<IPool> pool, std::size_t typeId) {
    if (typeId >= _poolsByType.size()) _poolsByType.resize(typeId + 1, nullptr);
    _poolsByType[typeId] = pool.get();
    _pools.push_back(std::move(pool));
    if (_pools.size() > _record.Words * 64) GrowBitWords(_record.Words * 2);
    _hooks.emplace_back();
}

ecs::Filter& World::GetFilter(std::span<int> include, std::span<int> exclude) {
    include = SortUnique(include);
    exclude = SortUnique(exclude);
    if (include.empty()) throw std::logic_error("filter includes no component");
    for (const int id : exclude) {
        if (std::binary_search(include.begin(), include.end(), id)) {
            throw std::logic_error("filter both includes and excludes a component");
        }
    }
    const std::size_t hash = HashMask(include, exclude);
    const auto [first, last] = _filtersByMask.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (SameIds(it->second->_include, include) && SameIds(it->second->_exclude, exclude)) return *it->second;
    }

    std::vector<const IPool*> includePools;
    std::vector<const IPool*> excludePools;
    for (const int id : include) includePools.push_back(_pools[static_cast<std::size_t>(id)].get());
    for (const int id : exclude) excludePools.push_back(_pools[static_cast<std::size_t>(id)].get());
    auto* filter = new ecs::Filter(*this, _lockedFilters, std::move(includePools), std::move(excludePools),
                                    _filterSlots);
    _filters.emplace_back(filter);
    _filtersByMask.emplace(hash, filter);
    const FilterHook hook{filter->_include0, filter->_include0 | filter->_exclude0, filter};
    for (const int id : include) {
        auto& hooks = _hooks[static_cast<std::size_t>(id)];
        filter->_firstWordOnly ? hooks.Including.push_back(hook) : hooks.IncludingWide.push_back(filter);
        hooks.AnyWide = hooks.AnyWide || !filter->_firstWordOnly;
    }
    for (const int id : exclude) {
        auto& hooks = _hooks[static_cast<std::size_t>(id)];
        filter->_firstWordOnly ? hooks.Excluding.push_back(hook) : hooks.ExcludingWide.push_back(filter);
        hooks.AnyWide = hooks.AnyWide || !filter->_firstWordOnly;
    }

    for (Entity e = 0; e < static_cast<Entity>(_entities.size()); ++e) {
        if (IsEntityAlive(e) && filter->Matches(ComponentBits(e))) filter->AddNow(e);
    }
    return *filter;
}

void World::NotifyWide(Entity e, std::size_t pool, const std::uint64_t* bits, bool added) {
    // The entity's record already holds the added component, and still holds the one being removed.
    const PoolHooks& hooks = _hooks[pool];
    for (ecs::Filter* filter : hooks.IncludingWide) {
        if (!filter->Matches(bits)) continue;
        added ? filter->AddEntity(e) : filter->RemoveEntity(e);
    }
    for (ecs::Filter* filter : hooks.ExcludingWide) {
        if (!filter->MatchesWithout(bits, static_cast<int>(pool))) continue;
        added ? filter->RemoveEntity(e) : filter->AddEntity(e);
    }
}

Filter& Mask::End() {
    return _world->GetFilter(_include.View(), _exclude.View());
}

void World::GrowBitWords(std::size_t words) {
    std::vector<std::uint64_t> grown(_entities.size() * words, 0);
    for (std::size_t e = 0; e < _entities.size(); ++e) {
        std::copy_n(&_record.Bits[e * _record.Words], _record.Words, &grown[e * words]);
    }
    _record.Bits = std::move(grown);
    _record.Words = words;
}

} // namespace engine::ecs
