#pragma once
#include "engine/ecs/World.h"

#include <memory>

namespace Common::Ecs {

// The one kept reference of a live entity. Holders compare references by identity: a live
// entity is given a single PackedEntity for its whole life (see EcsFactory::GetPackedEntity).
class PackedEntity {
public:
    explicit PackedEntity(const engine::ecs::PackedEntityWithWorld& entity) : Entity(entity) {}
    PackedEntity(const PackedEntity&) = delete;
    PackedEntity& operator=(const PackedEntity&) = delete;

    const engine::ecs::PackedEntityWithWorld Entity;
};

using PackedEntityPtr = std::shared_ptr<PackedEntity>;

// The cached reference of the entity that carries it.
struct CustomPackedEntityWithWorldHolder {
    PackedEntityPtr Entity;
};

} // namespace Common::Ecs
