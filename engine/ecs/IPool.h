#pragma once
#include "engine/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::ecs {

class World;

// The world's one record of which components each entity has: Words 64-bit words an entity, bit n
// of word w set when it has the component of pool 64 * w + n. Pools read it, the world writes it.
struct ComponentRecord {
    std::vector<std::uint64_t> Bits;
    std::size_t Words = 1;
    // Entity id slots the record covers.
    std::size_t Entities = 0;
};

// Type-erased side of a component pool, so the world can strip an entity of all its components.
// Presence is read from the world's component record, so a pool keeps no second copy of it.
class IPool {
public:
    virtual ~IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;

    [[nodiscard]] bool Has(Entity e) const {
        const auto index = static_cast<std::size_t>(e);
        return index < _record->Entities && (_record->Bits[index * _record->Words + _word] & _bit) != 0;
    }
    // Removes the component when present; removing an entity's last component deletes the entity.
    virtual void Del(Entity e) = 0;
    [[nodiscard]] virtual std::string_view GetTypeName() const = 0;
    [[nodiscard]] virtual std::type_index GetTypeIndex() const = 0;
    // Address of the entity's component, nullptr when absent.
    [[nodiscard]] virtual void* GetRaw(Entity e) = 0;

    // Index of this pool inside its world.
    [[nodiscard]] int GetId() const { return _id; }
    [[nodiscard]] int GetCount() const { return _count; }
    [[nodiscard]] World& GetWorld() { return *_world; }
    [[nodiscard]] const World& GetWorld() const { return *_world; }

protected:
    friend class World;

    IPool(World& world, int id, const ComponentRecord& record, bool trivialCells)
        : _record(&record),
          _word(static_cast<std::size_t>(id) / 64),
          _bit(std::uint64_t{1} << (static_cast<std::size_t>(id) % 64)),
          _world(&world),
          _id(id),
          _trivialCells(trivialCells) {}

    // Ends the entity's component in place; the world has already dropped it from the record.
    virtual void DestroyCell(Entity e) = 0;

    const ComponentRecord* _record;
    // This pool's word in an entity's record, and its bit there.
    std::size_t _word;
    std::uint64_t _bit;
    World* _world;
    int _id;
    int _count = 0;
    // Components that need no destructor run, so deleting an entity need not call into the pool.
    bool _trivialCells;
};

} // namespace engine::ecs
