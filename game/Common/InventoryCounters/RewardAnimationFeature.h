#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/RewardAnimationSystems.h"
#include "UI/UIMainService.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::InventoryCounters {

// The counters of a screen and the icons flying to them; last of the run's interface systems and
// of the lobby's.
class RewardAnimationFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit RewardAnimationFeature(Infrastructure::ISystemFactory& factory) {
        using Common::Ecs::Features::ProxyFeature;
        ProxyFeature::Add(*this, factory.Create<InventoryCountersHudSystem>());
        ProxyFeature::Add(*this, factory.Create<GiveItemsRewardAnimationSystem>());
        ProxyFeature::Add(*this, factory.Create<GiveItemsRewardAnimationWithoutInventoryCounterSystem>());
    }
};

} // namespace Common::InventoryCounters
