#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/WorldRef.h"

namespace engine::ecs {

// An entity saved for later together with its generation and world, so a stale id is detected.
struct PackedEntityWithWorld {
    Entity Id = 0;
    int Gen = 0;
    WorldRef World;

    [[nodiscard]] bool operator==(const PackedEntityWithWorld& other) const {
        return Id == other.Id && Gen == other.Gen && World == other.World;
    }

    // True only when the same entity is still alive in a live world; then fills world and entity.
    [[nodiscard]] bool Unpack(ecs::World*& world, Entity& entity) const;
};

} // namespace engine::ecs
