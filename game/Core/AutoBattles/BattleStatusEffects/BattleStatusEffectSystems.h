#pragma once
#include "Common/Ecs/Features/Feature.h"

#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/World.h"

#include <memory>

namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::UI::FlyTexts {
class UIFlyViewService;
}
namespace Core::AutoBattles::BattleEffects {
class BattleEffectFactory;
}

namespace Core::AutoBattles::BattleStatusEffects {

class BattleStatusEffectFactory;

// What the status-effect systems reach.
class StatusEffectSystemServices {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, BattleStatusEffectFactory,
                                  BattleEffects::BattleEffectFactory, ::Core::UI::FlyTexts::UIFlyViewService>;
    StatusEffectSystemServices(Common::Ecs::Shared::SharedDataProvider& shared, BattleStatusEffectFactory& statusEffects,
                               BattleEffects::BattleEffectFactory& effects, ::Core::UI::FlyTexts::UIFlyViewService& flyTexts)
        : Shared(shared), StatusEffects(statusEffects), Effects(effects), FlyTexts(flyTexts) {}

    Common::Ecs::Shared::SharedDataProvider& Shared;
    BattleStatusEffectFactory& StatusEffects;
    BattleEffects::BattleEffectFactory& Effects;
    ::Core::UI::FlyTexts::UIFlyViewService& FlyTexts;
};

using StatusEffectStep = void (*)(engine::ecs::World& world, StatusEffectSystemServices& services);

// One status-effect system over the scene's world.
class StatusEffectStepSystem final : public engine::ecs::IEcsRunSystem {
public:
    StatusEffectStepSystem(StatusEffectSystemServices& services, StatusEffectStep run) : _services(services), _run(run) {}
    void Run(engine::ecs::Systems&) override;

private:
    StatusEffectSystemServices& _services;
    StatusEffectStep _run;
};

void AddStep(Common::Ecs::Features::Feature& feature, StatusEffectSystemServices& services, StatusEffectStep run);

namespace Systems {

// Of the battle effects: stacks for each target, its status made on the first stack.
void ApplyAddStackToStatusEffectBattleEffectSystem(engine::ecs::World& world, StatusEffectSystemServices& services);

// The status feature, in its order.
void AddStacksToBattleStatusEffectSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void ApplyOnAddBattleStatusEffectSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void DecreaseDurationSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void CancelOnAddBattleStatusEffectSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void TryRemoveBattleStatusEffectSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void RemoveStatusEffectFromHolderSystem(engine::ecs::World& world, StatusEffectSystemServices& services);

// Of the damage feature, after deaths: a dead holder's statuses go as they are; a dead creator's
// go with their Add effects cancelled.
void RemoveStatusEffectsOnHolderDieSystem(engine::ecs::World& world, StatusEffectSystemServices& services);
void RemoveStatusEffectsOnCreatorDieSystem(engine::ecs::World& world, StatusEffectSystemServices& services);

// Of the unit views: each overlay is on exactly while the unit has its status.
void StatusEffectUnitViewSystem(engine::ecs::World& world, StatusEffectSystemServices& services);

} // namespace Systems

// Adds, applies, ages, cancels and removes stacks; after the battle effects.
class BattleStatusEffectFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<StatusEffectSystemServices>;
    explicit BattleStatusEffectFeature(StatusEffectSystemServices& services);
};

} // namespace Core::AutoBattles::BattleStatusEffects
