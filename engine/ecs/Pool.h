#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/IPool.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine::ecs {

class World;

// Components of one type in one world. Each entity id owns a fixed cell in a page that is
// allocated once and kept for the pool's life, so a component never moves while it lives and a
// reference from Get/Add stays valid until Del; a freed cell comes back with its recycled id.
template <class T>
class Pool final : public IPool {
    static_assert(std::is_default_constructible_v<T>, "components must be default-constructible");

public:
    ~Pool() override {
        if constexpr (!kSharedTag) {
            for (std::size_t e = 0; e < _present.size(); ++e) {
                if (_present[e] != 0) std::destroy_at(Cell(e));
            }
        }
    }

    [[nodiscard]] T& Get(Entity e) {
        assert(Has(e) && "component absent");
        return *Cell(static_cast<std::size_t>(e));
    }
    [[nodiscard]] const T& Get(Entity e) const {
        assert(Has(e) && "component absent");
        return *Cell(static_cast<std::size_t>(e));
    }

    // Stores a value-initialised T; throws std::logic_error when the entity is dead or already has one.
    T& Add(Entity e);
    void Del(Entity e) override;

    [[nodiscard]] void* GetRaw(Entity e) override { return Has(e) ? &Get(e) : nullptr; }
    [[nodiscard]] std::string_view GetTypeName() const override { return typeid(T).name(); }
    [[nodiscard]] std::type_index GetTypeIndex() const override { return typeid(T); }

private:
    friend class World;

    // Stateless tags need no storage: every entity points at one shared instance.
    static constexpr bool kSharedTag = std::is_empty_v<T> && std::is_trivially_destructible_v<T>;
    // About 16 KiB a page, a power of two cells so the lookup is a shift and a mask.
    static constexpr std::size_t kPageCells =
        std::clamp<std::size_t>(std::bit_floor(std::max<std::size_t>(1, 16384 / sizeof(T))), 1, 1024);
    static constexpr int kPageShift = std::countr_zero(kPageCells);

    struct alignas(T) Storage {
        std::byte Bytes[sizeof(T)];
    };

    Pool(World& world, int id, int entityCapacity) : IPool(world, id) {
        const auto capacity = static_cast<std::size_t>(std::max(0, entityCapacity));
        _present.reserve(capacity);
        _pages.reserve(capacity / kPageCells + 1);
    }

    [[nodiscard]] T* Cell(std::size_t e) const {
        if constexpr (kSharedTag) {
            return const_cast<T*>(&_tag);
        } else {
            return std::launder(reinterpret_cast<T*>(&_pages[e >> kPageShift][e & (kPageCells - 1)]));
        }
    }

    // Makes room for entity e, allocating its page the first time an id in that range is used.
    void Reserve(std::size_t e) {
        if (e >= _present.size()) _present.resize(std::max(e + 1, _present.size() * 2), 0);
        if constexpr (!kSharedTag) {
            const std::size_t page = e >> kPageShift;
            if (page >= _pages.size()) {
                _pages.resize(page + 1);
                _owned.resize(page + 1);
            }
            if (_pages[page] == nullptr) {
                _owned[page] = std::make_unique_for_overwrite<Storage[]>(kPageCells);
                _pages[page] = _owned[page].get();
            }
        }
    }

    // Raw page pointers for the lookup, owned alongside.
    std::vector<Storage*> _pages;
    std::vector<std::unique_ptr<Storage[]>> _owned;
    struct NoTag {};
    [[no_unique_address]] std::conditional_t<kSharedTag, T, NoTag> _tag{};
};

} // namespace engine::ecs

// Add and Del reach into the world; their bodies live at the end of World.h.
#include "engine/ecs/World.h"
