#pragma once
#include "engine/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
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
        return static_cast<std::size_t>(e) < _present.size() && _present[static_cast<std::size_t>(e)] != 0;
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
    IPool(World& world, int id) : _world(&world), _id(id) {}

    // Entity id -> 1 when the entity has this component.
    std::vector<std::uint8_t> _present;
    World* _world;
    int _id;
    int _count = 0;
};

} // namespace engine::ecs
