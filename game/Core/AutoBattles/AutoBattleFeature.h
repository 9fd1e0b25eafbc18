/*
 * Declares the feature that holds the battle's systems; its constructor does all the work, handing
 * the injected services to the steps it registers.
 */
#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"
#include "Core/AutoBattles/HitCounters/HitCounterServices.h"

#include "engine/di/Deps.h"

namespace Core::UI::FlyTexts {
class UIFlyViewService;
}

namespace Core::AutoBattles {

// The battle's systems in their order: preparation, units, stats, effects, damage.
class AutoBattleFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<BattleServices, Common::Ecs::Shared::SharedDataProvider, ::Core::UI::FlyTexts::UIFlyViewService,
                                  BattleStatusEffects::StatusEffectSystemServices, HitCounters::AddHitCounterService>;
    // The parameters repeat the Deps list in type and order, so change both together. They are
    // references, so the services have to outlive the steps that use them.
    AutoBattleFeature(BattleServices& services, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                      ::Core::UI::FlyTexts::UIFlyViewService& flyViewService,
                      BattleStatusEffects::StatusEffectSystemServices& statusEffects,
                      HitCounters::AddHitCounterService& addHitCounterService);
};

} // namespace Core::AutoBattles
