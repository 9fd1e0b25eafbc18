#pragma once
#include "engine/ecs/Entity.h"

#include <cstddef>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::ecs {

class World;

// Type-erased side of a component pool, so the world can strip an entity of all its components.
// Presence is a plain slot lookup kept here, so filters test membership without a virtual call.
class IPool {
public:
    virtual ~IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;

    [[nodiscard]] bool Has(Entity e) const {
        return static_cast<std::size_t>(e) < _slots.size() && _slots[static_cast<std::size_t>(e)] != nullptr;
    }
    // Removes the component when present; removing an entity's last component deletes the entity.
    virtual void Del(Entity e) = 0;
    [[nodiscard]] virtual std::string_view GetTypeName() const = 0;
    [[nodiscard]] virtual std::type_index GetTypeIndex() const = 0;
    // Address of the entity's component, nullptr when absent.
    [[nodiscard]] void* GetRaw(Entity e) const { return Has(e) ? _slots[static_cast<std::size_t>(e)] : nullptr; }

    // Index of this pool inside its world.
    [[nodiscard]] int GetId() const { return _id; }
    [[nodiscard]] int GetCount() const { return _count; }
    [[nodiscard]] World& GetWorld() { return *_world; }
    [[nodiscard]] const World& GetWorld() const { return *_world; }

protected:
    IPool(World& world, int id) : _world(&world), _id(id) {}

    // Entity id -> address of its component; nullptr when the entity has none.
    std::vector<void*> _slots;
    World* _world;
    int _id;
    int _count = 0;
};

} // namespace engine::ecs
