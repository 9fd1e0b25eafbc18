#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/IPool.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine::ecs {

class World;

// Components of one type in one world. A component never moves while it lives: cells sit in pages
// allocated once and freed cells are reused, so references from Get/Add stay valid until Del.
template <class T>
class Pool final : public IPool {
    static_assert(std::is_default_constructible_v<T>, "components must be default-constructible");

public:
    ~Pool() override {
        if constexpr (!kSharedTag) {
            for (void* slot : _slots) {
                if (slot != nullptr) std::destroy_at(static_cast<T*>(slot));
            }
        }
    }

    [[nodiscard]] T& Get(Entity e) {
        assert(Has(e) && "component absent");
        return *static_cast<T*>(_slots[static_cast<std::size_t>(e)]);
    }
    [[nodiscard]] const T& Get(Entity e) const {
        assert(Has(e) && "component absent");
        return *static_cast<const T*>(_slots[static_cast<std::size_t>(e)]);
    }

    // Stores a value-initialised T; throws std::logic_error when the entity is dead or already has one.
    T& Add(Entity e);
    void Del(Entity e) override;

    [[nodiscard]] std::string_view GetTypeName() const override { return typeid(T).name(); }
    [[nodiscard]] std::type_index GetTypeIndex() const override { return typeid(T); }

private:
    friend class World;

    // Stateless tags need no storage: every entity points at one shared instance.
    static constexpr bool kSharedTag = std::is_empty_v<T> && std::is_trivially_destructible_v<T>;

    struct alignas(T) Cell {
        std::byte Bytes[sizeof(T)];
    };

    Pool(World& world, int id, int pageSize, int entityCapacity)
        : IPool(world, id), _pageSize(std::max(1, pageSize)) {
        _slots.reserve(static_cast<std::size_t>(std::max(0, entityCapacity)));
    }

    void EnsureSlot(Entity e) {
        const auto index = static_cast<std::size_t>(e);
        if (index >= _slots.size()) _slots.resize(std::max(index + 1, _slots.size() * 2), nullptr);
    }

    [[nodiscard]] void* TakeCell() {
        if (!_freeCells.empty()) {
            void* cell = _freeCells.back();
            _freeCells.pop_back();
            return cell;
        }
        if (_pages.empty() || _usedInLastPage == _pageSize) {
            _pages.push_back(std::make_unique_for_overwrite<Cell[]>(static_cast<std::size_t>(_pageSize)));
            _usedInLastPage = 0;
        }
        return &_pages.back()[static_cast<std::size_t>(_usedInLastPage++)];
    }

    void ReleaseCell(void* cell) { _freeCells.push_back(cell); }

    int _pageSize;
    int _usedInLastPage = 0;
    std::vector<std::unique_ptr<Cell[]>> _pages;
    std::vector<void*> _freeCells;
    struct NoTag {};
    [[no_unique_address]] std::conditional_t<kSharedTag, T, NoTag> _tag{};
};

} // namespace engine::ecs

// Add and Del reach into the world; their bodies live at the end of World.h.
#include "engine/ecs/World.h"
