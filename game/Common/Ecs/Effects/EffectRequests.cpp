/*
 * Builds the request entities that SpawnEffectSystem later consumes. The longer overload fills a
 * request through the shorter one and then adds the parent pair. Nothing is instantiated here, and
 * the data is not checked: null data or an empty template name is dropped when the request is
 * served.
 */
#include "Common/Ecs/Effects/EffectRequests.h"

#include "Common/Ecs/EcsFactory.h"

namespace Common::Ecs::Effects {

Effects::SpawnEffectRequest& EffectRequests::SpawnEffectRequest(engine::ecs::World& world,
                                                                std::shared_ptr<const SpawnEffectData> data,
                                                                const glm::vec3& spawnPoint, const glm::quat& rotation,
                                                                std::optional<glm::vec3> endPoint) {
    engine::ecs::Entity entity = 0;
    auto& request = EcsFactory::AddNew<Effects::SpawnEffectRequest>(world, entity);
    request.Data = std::move(data);
    request.SpawnPoint = spawnPoint;
    request.Rotation = rotation;
    request.EndPoint = endPoint;
    return request;
}

Effects::SpawnEffectRequest& EffectRequests::SpawnEffectRequest(engine::ecs::World& world,
                                                                std::shared_ptr<const SpawnEffectData> data,
                                                                const glm::vec3& spawnPoint, const glm::quat& rotation,
                                                                std::optional<glm::vec3> endPoint,
                                                                engine::scene::Transform* parent,
                                                                engine::ecs::Entity parentEntityId) {
    // This call has five arguments, so it picks the overload without a parent rather than calling
    // itself.
    auto& request = SpawnEffectRequest(world, std::move(data), spawnPoint, rotation, endPoint);
    request.Parent = engine::scene::Handle<engine::scene::Transform>(parent);
    // GetPackedEntity needs a live entity and caches the reference on it. Both parent fields must
    // still hold at serving time; otherwise the effect is spawned without a parent.
    request.ParentEntity = EcsFactory::GetPackedEntity(parentEntityId, world);
    return request;
}

} // namespace Common::Ecs::Effects
