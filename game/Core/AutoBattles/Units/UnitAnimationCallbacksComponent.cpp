/*
 * Carries the view's animation event into the unit's entity: InitEcs gives the entity its callback
 * component, Start subscribes to the handler, and each event then raises a flag that stays set
 * until a system clears it.
 */
#include "Core/AutoBattles/Units/UnitAnimationCallbacksComponent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

namespace Core::AutoBattles::Units {

void UnitAnimationCallbacksComponent::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    SetWorld(world);
    SetEcsEntity(entity);
    Common::Ecs::EcsFactory::GetOrCreate<UnitAnimationCallbacks>(entity, world);
}

void UnitAnimationCallbacksComponent::Start() {
    if (auto* handler = Handler.Get()) _connection = handler->OnPlayAction.Connect([this] { OnPlayAction(); });
}

void UnitAnimationCallbacksComponent::OnPlayAction() {
    // A missing component is created again only while the entity lives.
    if (!Common::Ecs::EcsFactory::Has<UnitAnimationCallbacks>(*this)) {
        if (!HasLiveEntity()) return;
    }
    Common::Ecs::EcsFactory::GetOrCreate<UnitAnimationCallbacks>(*this).PlayActionCalled = true;
}

} // namespace Core::AutoBattles::Units
