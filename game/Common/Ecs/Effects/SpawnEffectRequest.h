#pragma once
#include "Common/Ecs/Effects/SpawnEffectData.h"
#include "Common/Ecs/PackedEntity.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Common::Ecs::Effects {

// A request to spawn an effect at a point, optionally under a parent and flying to an end point.
struct SpawnEffectRequest {
    // May be null: nothing is spawned then.
    std::shared_ptr<const SpawnEffectData> Data;
    glm::vec3 SpawnPoint{0.0F};
    glm::quat Rotation{1.0F, 0.0F, 0.0F, 0.0F};
    engine::scene::Handle<engine::scene::Transform> Parent;
    PackedEntityPtr ParentEntity;
    std::optional<glm::vec3> EndPoint;
};

} // namespace Common::Ecs::Effects
