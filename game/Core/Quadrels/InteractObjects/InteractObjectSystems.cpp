/*
 * Turns the raycast hits of touches that have just begun into requests to start moving a figure.
 * Run pairs each such touch with each InteractObjectUser, lets CheckTarget choose a slot and
 * update the user's stored target, then reads the figure from that slot's FigureHolder.
 * CheckTarget relies on CheckTriggerCollider, so a newly hit slot counts only when the collider
 * that was hit carries a trigger of the wanted type.
 */
#include "Core/Quadrels/InteractObjects/InteractObjectSystems.h"

#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Core/Quadrels/QuadrelRequests.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Core::Quadrels::InteractObjects {

using Common::Ecs::EcsFactory;

bool ProxyInteractObject::CheckTriggerCollider(const engine::physics::RaycastHit& raycastHit,
                                               InteractTriggerType triggerType,
                                               InteractTriggerCollider*& triggerCollider) {
    triggerCollider = nullptr;
    const auto* collider = raycastHit.Collider.Get();
    if (collider == nullptr) return false;
    for (auto* trigger : collider->GetObject().GetComponents<InteractTriggerCollider>()) {
        if (trigger->Data.HasType(triggerType)) {
            triggerCollider = trigger;
            return true;
        }
    }
    return false;
}

void FigureSlotInteractSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& rays = world.GetPool<Common::Ecs::Inputs::BeginTouchRaycastData>();
    auto& users = world.GetPool<InteractObjectUser>();
    for (const engine::ecs::Entity touch : _touches.Value()) {
        const auto& hits = rays.Get(touch).EntityDatas;
        for (const engine::ecs::Entity userEntity : _users.Value()) {
            auto& user = users.Get(userEntity);
            Common::Ecs::PackedEntityPtr target;
            const auto result = ProxyInteractObject::CheckTarget<FigureSlot>(
                user.Target, InteractTriggerType::StartMoveFigure, userEntity, hits,
                [](engine::ecs::Entity) { return true; }, target);
            // CheckTarget can answer Same with a stored target that this ray did not hit, so the
            // target must also be found among the hits. The validity test comes before the Has
            // call, which dereferences target.
            if (result == RaycastTargetCallback::Lost || !EcsFactory::IsValid(target) ||
                !Common::Ecs::Physics::ProxyPhysics::HasEntity(hits, target) ||
                !EcsFactory::Has<FigureHolder>(target->Entity)) {
                continue;
            }
            const auto figure = EcsFactory::Get<FigureHolder>(target->Entity).Value;
            // A slot without a valid figure, a figure still animating, or a pointer over the UI
            // ends the attempt without a request.
            if (!EcsFactory::IsValid(figure) || EcsFactory::Has<IsAnimating<Figure>>(figure->Entity) ||
                _input.IsPointerOverUI()) {
                continue;
            }
            QuadrelRequests::StartMoveFigureRequest(figure, world);
        }
    }
}

} // namespace Core::Quadrels::InteractObjects
