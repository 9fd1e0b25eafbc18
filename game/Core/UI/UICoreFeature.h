#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/InventoryCounters/RewardAnimationFeature.h"
// The systems' services, for the factory to make them.
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/Levels/LevelService.h"
#include "Inventories/InventoryService.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"
#include "Core/UI/StatusEffects/StatusEffectSystems.h"
#include "Core/UI/Systems/UIButtonSystems.h"
#include "Core/UI/Systems/UICounterSystems.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Core::UI {

// The run's interface from the entity world, each pass after the destroy step: the buttons, the
// counters, the stats panel, status icons, health bars, then the flying rewards and counters.
class UICoreFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory, Common::Ecs::Shared::SharedDataProvider>;
    UICoreFeature(Infrastructure::ISystemFactory& factory, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider) {
        using Common::Ecs::Features::ProxyFeature;
        ProxyFeature::Add(*this, factory.Create<Systems::UIStartBattleButtonSystem>());
        ProxyFeature::Add(*this, factory.Create<Systems::UIEndBattleButtonSystem>());
        ProxyFeature::Add(*this, factory.Create<Systems::UIEndQuadrelButtonSystem>());
        ProxyFeature::Add(*this, factory.Create<Systems::UIBattleCounterSystem>());
        ProxyFeature::Add(*this, factory.Create<Systems::UICharacterStatsSystem>());
        ProxyFeature::Add(*this, factory.Create<Systems::UIHitCounterSystem>());
        ProxyFeature::Add(*this, factory.Create<StatusEffects::Systems::UIStatusEffectsSystem>());
        ProxyFeature::Add(*this, factory.Create<HealthBars::Systems::SetValueHealthBarSystem>());
        ProxyFeature::Add(*this, factory.Create<HealthBars::Systems::CharacterHealthBarVisibilitySystem>());
        ProxyFeature::Add(*this, factory.Create<HealthBars::Systems::EnemyHealthBarVisibilitySystem>());
        // The bars' one-frame refresh flag ends with its last reader.
        ProxyFeature::DelHere<HealthBars::UpdateHealthBar>(*this, sharedDataProvider.World());
        ProxyFeature::Add(*this, *factory.CreateFeature<Common::InventoryCounters::RewardAnimationFeature>());
    }
};

} // namespace Core::UI
