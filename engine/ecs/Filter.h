#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/IPool.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine::ecs {

class World;

// Live entities that have every included component and none of the excluded ones, kept up to date
// on every change. Iterating locks the filter: membership changes wait in a queue until the last
// iteration ends, so each entity present at the start is visited exactly once.
class alignas(64) Filter {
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
            : _filter(&filter), _current(filter._dense.get()), _end(filter._dense.get() + filter._count) {
            if (filter._lockCount++ == 0) ++*filter._worldLocks;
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

    [[nodiscard]] int GetEntitiesCount() const { return _count; }
    // Members in iteration order.
    [[nodiscard]] std::span<const Entity> GetRawEntities() const {
        return {_dense.get(), static_cast<std::size_t>(_count)};
    }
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

    // worldLocks counts the world's locked filters, so while none is locked a change skips the test.
    Filter(World& world, int& worldLocks, std::vector<const IPool*> include, std::vector<const IPool*> exclude,
           std::size_t slots)
        : _worldLocks(&worldLocks),
          _world(&world),
          _include(std::move(include)),
          _exclude(std::move(exclude)),
          _includeWords(ToWords(_include)),
          _excludeWords(ToWords(_exclude)) {
        const auto inFirstWord = [](const MaskWord& word) { return word.Index == 0; };
        _firstWordOnly = std::all_of(_includeWords.begin(), _includeWords.end(), inFirstWord) &&
                         std::all_of(_excludeWords.begin(), _excludeWords.end(), inFirstWord);
        _include0 = _includeWords.empty() ? 0 : _includeWords.front().Bits;
        _exclude0 = _excludeWords.empty() ? 0 : _excludeWords.front().Bits;
        Resize(slots);
    }

    // One 64-bit word of a component bit mask; bit n of word w stands for pool 64 * w + n.
    struct MaskWord {
        std::size_t Index;
        std::uint64_t Bits;
    };

    static std::vector<MaskWord> ToWords(const std::vector<const IPool*>& pools) {
        std::vector<MaskWord> words;
        for (const IPool* pool : pools) {
            const auto id = static_cast<std::size_t>(pool->GetId());
            const std::uint64_t bit = std::uint64_t{1} << (id % 64);
            if (!words.empty() && words.back().Index == id / 64) {
                words.back().Bits |= bit;
            } else {
                words.push_back({id / 64, bit});
            }
        }
        return words;
    }

    // `components` is the entity's component bit mask.
    [[nodiscard]] bool Matches(const std::uint64_t* components) const {
        if (_firstWordOnly) return (components[0] & _include0) == _include0 && (components[0] & _exclude0) == 0;
        for (const MaskWord& word : _includeWords) {
            if ((components[word.Index] & word.Bits) != word.Bits) return false;
        }
        for (const MaskWord& word : _excludeWords) {
            if ((components[word.Index] & word.Bits) != 0) return false;
        }
        return true;
    }

    // As Matches, but as if the entity lacked the excluded component of pool `ignoredPool`.
    [[nodiscard]] bool MatchesWithout(const std::uint64_t* components, int ignoredPool) const {
        const auto ignoredWord = static_cast<std::size_t>(ignoredPool) / 64;
        const std::uint64_t ignoredBit = std::uint64_t{1} << (static_cast<std::size_t>(ignoredPool) % 64);
        if (_firstWordOnly) {
            return (components[0] & _include0) == _include0 && (components[0] & _exclude0 & ~ignoredBit) == 0;
        }
        for (const MaskWord& word : _includeWords) {
            if ((components[word.Index] & word.Bits) != word.Bits) return false;
        }
        for (const MaskWord& word : _excludeWords) {
            const std::uint64_t bits = word.Index == ignoredWord ? word.Bits & ~ignoredBit : word.Bits;
            if ((components[word.Index] & bits) != 0) return false;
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

    // Plain arrays rather than vectors: a component change updates every filter that watches it,
    // so each update is kept to a handful of instructions. Both arrays cover every entity slot of
    // the world (it resizes them as slots are added), so an update never checks for room.
    void AddNow(Entity e) {
        const auto index = static_cast<std::size_t>(e);
        assert(index < _slots && "entity beyond the filter's slots");
        // The world reports only real transitions, so the entity cannot be a member yet.
        assert(_sparse[index] == 0 && "entity added to a filter twice");
        // Locals throughout: the stores below are ints, as the counters are, so the compiler would
        // reload each counter after each store.
        const int count = _count;
        Entity* dense = _dense.get();
        int* sparse = _sparse.get();
        dense[static_cast<std::size_t>(count)] = e;
        sparse[index] = count + 1;
        _count = count + 1;
    }

    // Called by the world when it has more entity slots than the filter covers.
    void Resize(std::size_t slots) {
        auto dense = std::make_unique_for_overwrite<Entity[]>(slots);
        std::copy_n(_dense.get(), _count, dense.get());
        auto sparse = std::make_unique<int[]>(slots);
        std::copy_n(_sparse.get(), std::min(_slots, slots), sparse.get());
        _dense = std::move(dense);
        _sparse = std::move(sparse);
        _slots = slots;
    }

    // Swap-with-last keeps the dense array packed; only done while no iteration is running.
    void RemoveNow(Entity e) {
        const auto index = static_cast<std::size_t>(e);
        assert(index < _slots && _sparse[index] != 0 && "entity removed from a filter it is not in");
        Entity* dense = _dense.get();
        int* sparse = _sparse.get();
        const int count = _count - 1;
        const int slot = sparse[index] - 1;
        // The newest member goes first when a component is added and soon removed again; it has
        // nothing to swap, and every store saved counts ten times over with ten filters watching.
        if (slot != count) {
            const Entity last = dense[static_cast<std::size_t>(count)];
            dense[static_cast<std::size_t>(slot)] = last;
            sparse[static_cast<std::size_t>(last)] = slot + 1;
        }
        sparse[index] = 0;
        _count = count;
    }

    void Unlock() {
        if (--_lockCount > 0) return;
        --*_worldLocks;
        if (_pending.empty()) return;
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

    // Fields touched on every component change come first, to share a cache line (the class is
    // aligned to one).
    int _lockCount = 0;
    int _count = 0;
    std::unique_ptr<Entity[]> _dense;
    // Entity id -> position in _dense plus one; 0 when not a member.
    std::unique_ptr<int[]> _sparse;
    std::size_t _slots = 0;
    int* _worldLocks;
    // Fast path for the usual case of fewer than 64 pools: the whole mask sits in word 0.
    std::uint64_t _include0 = 0;
    std::uint64_t _exclude0 = 0;
    bool _firstWordOnly = false;

    World* _world;
    std::vector<const IPool*> _include;
    std::vector<const IPool*> _exclude;
    std::vector<MaskWord> _includeWords;
    std::vector<MaskWord> _excludeWords;
    std::vector<PendingChange> _pending;
};

} // namespace engine::ecs
