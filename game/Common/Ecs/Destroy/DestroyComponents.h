#pragma once
#include "Common/Ecs/PackedEntity.h"

#include <vector>

namespace Common::Ecs::Destroy {

// Sends an entity through the destroy pipeline together with its scene object and descendants.
struct Destroy {};

// The entity's parent: the child goes with it through the destroy pipeline.
struct EcsParent {
    PackedEntityPtr Entity;
};

// The entity's children in link order, each the child's cached reference (compared by identity).
// A child that went on its own stays here as an invalid reference until the parent goes.
struct EcsChilds {
    [[nodiscard]] std::vector<PackedEntityPtr>& Childs() { return _childs; }
    [[nodiscard]] const std::vector<PackedEntityPtr>& Childs() const { return _childs; }

private:
    std::vector<PackedEntityPtr> _childs;
};

} // namespace Common::Ecs::Destroy
