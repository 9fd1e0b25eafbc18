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
    // The world deletes every entity before its pools go, so normally nothing is left here.
    ~Pool() override {
        if constexpr (!kSharedTag) {
            for (std::size_t e = 0; e < _pages.size() * kPageCells; ++e) {
                if (_pages[e >> kPageShift] != nullptr && Has(static_cast<Entity>(e))) std::destroy_at(Cell(e));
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
    // The first ids share one contiguous block of pages (about 256 KiB, untouched until used), so
    // for them a cell is the block's address plus the id, with no page lookup.
    static constexpr std::size_t kBlockCells =
        std::max(kPageCells, std::bit_floor(std::max<std::size_t>(1, 262144 / sizeof(T))));
    static constexpr std::size_t kBlockPages = kBlockCells / kPageCells;

    struct alignas(T) Storage {
        std::byte Bytes[sizeof(T)];
    };

    Pool(World& world, int id, int entityCapacity, const ComponentRecord& record)
        : IPool(world, id, record, std::is_trivially_destructible_v<T>) {
        const auto capacity = static_cast<std::size_t>(std::max(0, entityCapacity));
        _pages.reserve(capacity / kPageCells + 1);
        _cells.reserve(capacity / kPageCells + 1);
    }

    void DestroyCell(Entity e) override {
        if constexpr (!kSharedTag) std::destroy_at(Cell(static_cast<std::size_t>(e)));
    }

    [[nodiscard]] T* Cell(std::size_t e) const {
        if constexpr (kSharedTag) {
            return const_cast<T*>(&_tag);
        } else {
            // Read before the test so a loop over entities keeps it in a register.
            Storage* const block = _block;
            if (e < kBlockCells) return std::launder(reinterpret_cast<T*>(block + e));
            // The page's address less its first id's offset: one load and one indexed access find the cell.
            return std::launder(reinterpret_cast<T*>(_cells[e >> kPageShift] + e));
        }
    }

    // Makes room for entity e, allocating its page the first time an id in that range is used.
    void Reserve(std::size_t e) {
        if constexpr (!kSharedTag) {
            if (e < kBlockCells && _block != nullptr) return;
            AllocatePage(e);
        }
    }

    // Out of line: it runs once a page, and kept inline it would crowd every add.
    [[gnu::noinline]] void AllocatePage(std::size_t e) {
        if constexpr (!kSharedTag) {
            const std::size_t page = e >> kPageShift;
            if (page >= _pages.size()) {
                _pages.resize(page + 1);
                _cells.resize(page + 1);
                _owned.resize(page + 1);
            }
            if (_pages[page] != nullptr) return;
            if (page < kBlockPages) {
                // The block's pages come together; its biased address is the block's own for all of them.
                if (_pages.size() < kBlockPages) {
                    _pages.resize(kBlockPages);
                    _cells.resize(kBlockPages);
                    _owned.resize(kBlockPages);
                }
                _owned[0] = std::make_unique_for_overwrite<Storage[]>(kBlockCells);
                _block = _owned[0].get();
                for (std::size_t p = 0; p < kBlockPages; ++p) {
                    _pages[p] = _block + (p << kPageShift);
                    _cells[p] = _block;
                }
            } else {
                _owned[page] = std::make_unique_for_overwrite<Storage[]>(kPageCells);
                _pages[page] = _owned[page].get();
                // Integer arithmetic: the biased address lies outside the page until an id is added back.
                _cells[page] = reinterpret_cast<Storage*>(reinterpret_cast<std::uintptr_t>(_pages[page]) -
                                                          (page << kPageShift) * sizeof(Storage));
            }
        }
    }

    // The first block's cells, nullptr until an id in it is first used.
    Storage* _block = nullptr;
    // Raw page pointers, the same biased for Cell, and the pages owned alongside (the block as page 0).
    std::vector<Storage*> _pages;
    std::vector<Storage*> _cells;
    std::vector<std::unique_ptr<Storage[]>> _owned;
    struct NoTag {};
    [[no_unique_address]] std::conditional_t<kSharedTag, T, NoTag> _tag{};
};

} // namespace engine::ecs

// Add and Del reach into the world; their bodies live at the end of World.h.
#include "engine/ecs/World.h"
