/*
 * Finds which entity a touch ray means for a given component type and trigger type, and remembers
 * it in the user's CurrentRaycastTarget. TryGetNewTarget picks the first fitting hit, and
 * CheckTarget compares it with the remembered one to answer New, Same or Lost.
 * InitInteractObjectSystem makes an InteractObjectUser entity for FigureSlotInteractSystem to loop
 * over; with no such entity a touch starts nothing.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Core/Quadrels/InteractObjects/InteractTriggerCollider.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

#include <functional>
#include <vector>

namespace Core::Quadrels::InteractObjects {

enum class RaycastTargetCallback { New = 0, Same = 1, Lost = 2 };

struct ProxyInteractObject {
    using AdditionCheck = std::function<bool(engine::ecs::Entity)>;

    // The first InteractTriggerCollider on the hit collider's own object whose data has the type.
    [[nodiscard]] static bool CheckTriggerCollider(const engine::physics::RaycastHit& raycastHit,
                                                   InteractTriggerType triggerType,
                                                   InteractTriggerCollider*& triggerCollider);

    // Takes hits in the order given, so an earlier hit wins over a later one that also fits. A hit
    // needs an entity with T and, on the collider that was hit, a trigger of the wanted type.
    // newTarget is null whenever the result is false.
    template <class T>
    [[nodiscard]] static bool TryGetNewTarget(InteractTriggerType triggerType, engine::ecs::Entity entityId,
                                              const std::vector<Common::Ecs::Inputs::EntityWithRaycastHitData>& datas,
                                              const AdditionCheck& additionCheck,
                                              Common::Ecs::PackedEntityPtr& newTarget) {
        newTarget = nullptr;
        for (const auto& data : datas) {
            if (!data.Entity || !Common::Ecs::EcsFactory::Has<T>(data.Entity->Entity)) continue;
            // An empty std::function counts as passed; calling one would throw
            // std::bad_function_call.
            if (additionCheck && !additionCheck(entityId)) continue;
            InteractTriggerCollider* trigger = nullptr;
            if (!CheckTriggerCollider(data.RaycastHit, triggerType, trigger)) continue;
            newTarget = data.Entity;
            return true;
        }
        return false;
    }

    // Writes two arguments: currentTarget keeps the choice between calls, and newTarget hands it
    // to the caller. After Lost both are null; after New both are the same target.
    template <class T>
    [[nodiscard]] static RaycastTargetCallback CheckTarget(
        CurrentRaycastTarget& currentTarget, InteractTriggerType triggerType, engine::ecs::Entity entityId,
        const std::vector<Common::Ecs::Inputs::EntityWithRaycastHitData>& datas, const AdditionCheck& additionCheck,
        Common::Ecs::PackedEntityPtr& newTarget) {
        const bool hadTarget = currentTarget.Has<T>();
        if (TryGetNewTarget<T>(triggerType, entityId, datas, additionCheck, newTarget)) {
            // Entities are compared by id, generation and world rather than by pointer. With id 5
            // generation 1 held and id 5 generation 2 hit, the answer is New.
            if (hadTarget && currentTarget.Target->Entity.Id == newTarget->Entity.Id &&
                currentTarget.Target->Entity.Gen == newTarget->Entity.Gen &&
                currentTarget.Target->Entity.World.Get() == newTarget->Entity.World.Get()) {
                return RaycastTargetCallback::Same;
            }
            currentTarget.Target = newTarget;
            return RaycastTargetCallback::New;
        }
        // A held target that is still valid but for which Has<T> was false is kept and reported as
        // Same, so the caller may get an entity that was not hit this time.
        if (!hadTarget && Common::Ecs::EcsFactory::IsValid(currentTarget.Target)) {
            newTarget = currentTarget.Target;
            return RaycastTargetCallback::Same;
        }
        currentTarget.Target = nullptr;
        return RaycastTargetCallback::Lost;
    }
};

class InitInteractObjectSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    void Init(engine::ecs::Systems&) override {
        engine::ecs::Entity user = 0;
        Common::Ecs::EcsFactory::AddNew<InteractObjectUser>(_world.Value(), user);
    }

private:
    engine::ecs::WorldInject _world{this};
};

// A touch that begins on a slot asks for its figure to be picked up next frame.
class FigureSlotInteractSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Common::Ecs::Inputs::PlayerInputProvider>;
    explicit FigureSlotInteractSystem(Common::Ecs::Inputs::PlayerInputProvider& input) : _input(input) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Common::Ecs::Inputs::PlayerInputProvider& _input;
    engine::ecs::FilterInject<engine::ecs::Inc<Common::Ecs::Inputs::BeginTouchRaycastData>> _touches{this};
    engine::ecs::FilterInject<engine::ecs::Inc<InteractObjectUser>> _users{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels::InteractObjects
