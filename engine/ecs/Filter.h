#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/IPool.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::ecs {

class World;

// Live entities that have every included component and none of the excluded ones, kept up to date
// on every change. Iterating locks the filter: membership changes wait in a queue until the last
// iteration ends, so each entity present at the start is visited exactly once.
class Filter {
public:
    struct Sentinel {};

    // Move-only; holds the filter's lock for as long as it lives.
    class Iterator {
    public:
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        Iterator(Iterator&& other) noexcept
            : _filter(std::exchange(other._filter, nullptr)), _current(other._current), _end(other._end) {}
        Iterator& operator=(Iterator&& other) noexcept {
            if (this != &other) {
                Release();
                _filter = std::exchange(other._filter, nullptr);
                _current = other._current;
                _end = other._end;
            }
            return *this;
        }
        ~Iterator() { Release(); }

        [[nodiscard]] Entity operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            return *this;
        }
        [[nodiscard]] bool operator==(Sentinel) const { return _current == _end; }

    private:
        friend class Filter;
        explicit Iterator(Filter& filter)
            : _filter(&filter), _current(filter._dense.data()), _end(filter._dense.data() + filter._dense.size()) {
            ++filter._lockCount;
        }
        void Release() {
            if (_filter != nullptr) std::exchange(_filter, nullptr)->Unlock();
        }

        Filter* _filter;
        const Entity* _current;
        const Entity* _end;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    [[nodiscard]] int GetEntitiesCount() const { return static_cast<int>(_dense.size()); }
    // Members in iteration order.
    [[nodiscard]] std::span<const Entity> GetRawEntities() const { return _dense; }
    [[nodiscard]] World& GetWorld() { return *_world; }
    [[nodiscard]] const World& GetWorld() const { return *_world; }
    [[nodiscard]] bool IsLocked() const { return _lockCount > 0; }

    [[nodiscard]] Iterator begin() { return Iterator(*this); }
    [[nodiscard]] Sentinel end() const { return {}; }

    // Pools that decide membership, sorted by pool id.
    [[nodiscard]] const std::vector<const IPool*>& GetIncluded() const { return _include; }
    [[nodiscard]] const std::vector<const IPool*>& GetExcluded() const { return _exclude; }

private:
    friend class World;

    Filter(World& world, std::vector<const IPool*> include, std::vector<const IPool*> exclude, int capacity)
        : _world(&world), _include(std::move(include)), _exclude(std::move(exclude)) {
        _dense.reserve(static_cast<std::size_t>(capacity));
    }

    [[nodiscard]] bool Matches(Entity e) const {
        for (const IPool* pool : _include) {
            if (!pool->Has(e)) return false;
        }
        for (const IPool* pool : _exclude) {
            if (pool->Has(e)) return false;
        }
        return true;
    }

    // As Matches, but as if the entity lacked the excluded component of pool `ignoredPool`.
    [[nodiscard]] bool MatchesWithout(Entity e, int ignoredPool) const {
        for (const IPool* pool : _include) {
            if (!pool->Has(e)) return false;
        }
        for (const IPool* pool : _exclude) {
            if (pool->GetId() != ignoredPool && pool->Has(e)) return false;
        }
        return true;
    }

    void AddEntity(Entity e) {
        if (_lockCount > 0) {
            _pending.push_back({e, true});
        } else {
            AddNow(e);
        }
    }

    void RemoveEntity(Entity e) {
        if (_lockCount > 0) {
            _pending.push_back({e, false});
        } else {
            RemoveNow(e);
        }
    }

    void AddNow(Entity e) {
        const auto index = static_cast<std::size_t>(e);
        if (index >= _sparse.size()) _sparse.resize(std::max(index + 1, _sparse.size() * 2), 0);
        if (_sparse[index] != 0) return;
        _dense.push_back(e);
        _sparse[index] = static_cast<int>(_dense.size());
    }

    // Swap-with-last keeps the dense array packed; only done while no iteration is running.
    void RemoveNow(Entity e) {
        const auto index = static_cast<std::size_t>(e);
        if (index >= _sparse.size() || _sparse[index] == 0) return;
        const auto slot = static_cast<std::size_t>(_sparse[index] - 1);
        const Entity last = _dense.back();
        _dense[slot] = last;
        _sparse[static_cast<std::size_t>(last)] = static_cast<int>(slot) + 1;
        _dense.pop_back();
        _sparse[index] = 0;
    }

    void Unlock() {
        if (--_lockCount > 0 || _pending.empty()) return;
        for (const auto& [entity, added] : _pending) {
            if (added) {
                AddNow(entity);
            } else {
                RemoveNow(entity);
            }
        }
        _pending.clear();
    }

    struct PendingChange {
        Entity Id;
        bool Added;
    };

    World* _world;
    std::vector<const IPool*> _include;
    std::vector<const IPool*> _exclude;
    std::vector<Entity> _dense;
    // Entity id -> position in _dense plus one; 0 when not a member.
    std::vector<int> _sparse;
    std::vector<PendingChange> _pending;
    int _lockCount = 0;
};

} // namespace engine::ecs
