#pragma once
#include "Common/Ecs/AEcsComponent.h"
#include "Core/AutoBattles/Units/MonoUnit.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

namespace Core::AutoBattles::Units {

// Joins the view's animation event to the unit's entity: the event sets
// UnitAnimationCallbacks.PlayActionCalled, which a system turns into a one-pass flag.
class UnitAnimationCallbacksComponent final : public Common::Ecs::MonoEcsComponent {
public:
    engine::scene::Handle<UnitAnimationEventHandler> Handler;

    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    void Start() override;
    void OnDestroy() override { _connection.Disconnect(); }

private:
    void OnPlayAction();

    engine::core::ScopedConnection _connection;
};

} // namespace Core::AutoBattles::Units
