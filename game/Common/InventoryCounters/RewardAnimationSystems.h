#pragma once
#include "Common/InventoryCounters/RewardAnimationRequests.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"

namespace engine::di {
class Container;
}
namespace Common::FlightItems {
class FlightItemsService;
}
namespace UI {
class UIMainService;
}

namespace Common::InventoryCounters {

class InventoryCountersHud;

// The bar of the first open window that carries one; null when none does.
[[nodiscard]] InventoryCountersHud* FindOpenInventoryCountersHud(const ::UI::UIMainService& uiMainService);

// Initialises the open bar once, with the scene's container.
class InventoryCountersHudSystem final : public engine::ecs::IEcsRunSystem {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, engine::di::Container>;
    InventoryCountersHudSystem(::UI::UIMainService& uiMainService, engine::di::Container& container)
        : _uiMainService(uiMainService), _container(container) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::UI::UIMainService& _uiMainService;
    engine::di::Container& _container;
};

// Serves every counter flight: icons fly to the counter, which holds their count back until they
// land. Without an open, initialised bar or a counter for the item the request is dropped.
class GiveItemsRewardAnimationSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, FlightItems::FlightItemsService>;
    GiveItemsRewardAnimationSystem(::UI::UIMainService& uiMainService, FlightItems::FlightItemsService& flightItemsService)
        : _uiMainService(uiMainService), _flightItemsService(flightItemsService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::UI::UIMainService& _uiMainService;
    FlightItems::FlightItemsService& _flightItemsService;
    engine::ecs::FilterInject<engine::ecs::Inc<ShowGiveItemAnimationRequest>> _filter{this};
    engine::ecs::PoolInject<ShowGiveItemAnimationRequest> _requests{this};
    engine::ecs::WorldInject _world{this};
};

// Serves every point-to-point flight; needs no bar.
class GiveItemsRewardAnimationWithoutInventoryCounterSystem final : public engine::ecs::IEcsRunSystem,
                                                                     public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FlightItems::FlightItemsService>;
    explicit GiveItemsRewardAnimationWithoutInventoryCounterSystem(FlightItems::FlightItemsService& flightItemsService)
        : _flightItemsService(flightItemsService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    FlightItems::FlightItemsService& _flightItemsService;
    engine::ecs::FilterInject<engine::ecs::Inc<ShowGiveItemAnimationWithoutInventoryCounterRequest>> _filter{this};
    engine::ecs::PoolInject<ShowGiveItemAnimationWithoutInventoryCounterRequest> _requests{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::InventoryCounters
