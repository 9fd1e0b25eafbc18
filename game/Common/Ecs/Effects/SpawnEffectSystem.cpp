/*
 * Serves effect requests by instantiating the template, binding the copy to a new entity and
 * giving that entity a lifetime. A parent link and a linear flight are added only when the request
 * asks for them.
 */
#include "Common/Ecs/Effects/SpawnEffectSystem.h"

#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Ecs/Destroy/ProxyEcsRequests.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Movements/MovementFeature.h"

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Common::Ecs::Effects {

void SpawnEffectSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& requests = _requests.Value();
    for (const engine::ecs::Entity entity : _spawnEffectFilter.Value()) {
        Spawn(requests.Get(entity));
        // Runs even when Spawn returned early, so a request with an unknown template logs its
        // error once instead of on every pass.
        Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
}

void SpawnEffectSystem::Spawn(const SpawnEffectRequest& request) {
    if (!request.Data || !request.Data->IsValid()) return;
    const SpawnEffectData& data = *request.Data;
    // Tested first because instantiating an unknown name throws, which would leave the request
    // undeleted.
    if (!_templates.Has(data.Prefab)) {
        engine::core::Log::Error("Effect template not found; name = " + data.Prefab);
        return;
    }
    auto& world = _world.Value();
    auto& object = _templates.Instantiate(data.Prefab, request.SpawnPoint, request.Rotation);
    // Only the entity's lifetime may end the effect's object.
    if (auto* particles = object.GetComponent<engine::scene::ParticleSystem>();
        particles != nullptr && particles->StopAction == engine::scene::ParticleStopAction::Destroy) {
        particles->StopAction = engine::scene::ParticleStopAction::None;
    }
    const engine::ecs::Entity effect = world.NewEntity();
    EcsFactory::RegisterInEcs(object, world, effect);
    // Scene and entity links are made together or not at all; if either parent is gone, the effect
    // still spawns, unattached.
    if (auto* parent = request.Parent.Get(); parent != nullptr && EcsFactory::IsValid(request.ParentEntity)) {
        object.GetTransform().SetParent(parent, true);
        // With this link, UnpackChildsBeforeDestroySystem passes the parent's Destroy mark on to
        // the effect.
        Destroy::EcsParentFactory::SetParent(EcsFactory::GetPackedEntity(effect, world), request.ParentEntity);
    }
    EcsFactory::GetOrCreate<Commons::LifeTime>(effect, world).Value = data.LifeTime;
    if (request.EndPoint) {
        auto& movement = EcsFactory::GetOrCreate<Movements::LinearMovement>(effect, world);
        movement.StartPosition = request.SpawnPoint;
        movement.EndPosition = *request.EndPoint;
        movement.CurrentTime = 0;
        // Flight and life share one length: a LifeTime of 2 gives a MaxTime of 2.
        movement.MaxTime = data.LifeTime;
    }
}

} // namespace Common::Ecs::Effects
