#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/ecs/World.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

namespace Common::Ecs::Effects {

// What an effect spawns: the name of its object template and how long it lives.
struct SpawnEffectData {
    // Template name; empty for none.
    std::string Prefab;
    float LifeTime = 0;

    [[nodiscard]] bool IsValid() const { return !Prefab.empty(); }

    template <class V>
    void Fields(V& v) {
        v("Prefab", Prefab);
        v("LifeTime", LifeTime);
    }
};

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
