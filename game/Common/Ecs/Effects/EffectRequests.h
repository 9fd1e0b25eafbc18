#pragma once
#include "Common/Ecs/Effects/SpawnEffectRequest.h"

#include "engine/ecs/World.h"

#include <memory>
#include <optional>

namespace Common::Ecs::Effects {

// The one way gameplay asks for an effect.
struct EffectRequests {
    // A new request entity, served by the effect feature later in the same pass.
    static Effects::SpawnEffectRequest& SpawnEffectRequest(engine::ecs::World& world,
                                                           std::shared_ptr<const SpawnEffectData> data,
                                                           const glm::vec3& spawnPoint, const glm::quat& rotation,
                                                           std::optional<glm::vec3> endPoint = std::nullopt);
    // The same under a scene parent and a parent entity (a live entity), so the effect goes with it.
    static Effects::SpawnEffectRequest& SpawnEffectRequest(engine::ecs::World& world,
                                                           std::shared_ptr<const SpawnEffectData> data,
                                                           const glm::vec3& spawnPoint, const glm::quat& rotation,
                                                           std::optional<glm::vec3> endPoint,
                                                           engine::scene::Transform* parent,
                                                           engine::ecs::Entity parentEntityId);
};

} // namespace Common::Ecs::Effects
