#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"

namespace Common::Ecs::Destroy {

// Ending a request entity its consumer has handled.
struct ProxyEcsRequests {
    // Deletes the entity at once with its components: no scene object is destroyed and no child is
    // looked at. A deleted entity is left alone.
    static void DeleteRequest(engine::ecs::Entity entity, engine::ecs::World& world) { world.DelEntity(entity); }
};

} // namespace Common::Ecs::Destroy
