/*
 * Hands waiting flight requests to the flight service. The first system initialises the open
 * window's bar and the second serves counter requests only from an initialised one, so the order
 * in which the feature adds them lets a newly opened bar be used on the same pass. The third needs
 * no bar. Both serving systems delete a request on the run that reads it, whether or not icons
 * flew.
 */
#include "Common/InventoryCounters/RewardAnimationSystems.h"

#include "Common/Ecs/Destroy/ProxyEcsRequests.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Common::InventoryCounters {

InventoryCountersHud* FindOpenInventoryCountersHud(const ::UI::UIMainService& uiMainService) {
    IInventoryCountersHudHolder* holder = nullptr;
    if (!uiMainService.TryGetOpen(holder)) return nullptr;
    return holder->GetInventoryCountersHud();
}

void InventoryCountersHudSystem::Run(engine::ecs::Systems& /*systems*/) {
    InventoryCountersHud* hud = FindOpenInventoryCountersHud(_uiMainService);
    if (hud != nullptr && !hud->WasInit()) hud->Init(_container);
}

void GiveItemsRewardAnimationSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& requests = _requests.Value();
    InventoryCountersHud* hud = nullptr;
    bool found = false;
    for (const engine::ecs::Entity entity : _filter.Value()) {
        // The bar is looked up at the first request and reused for the rest of the run. The flag
        // is separate from the pointer because null is a valid answer too.
        if (!found) {
            hud = FindOpenInventoryCountersHud(_uiMainService);
            found = true;
        }
        const ShowGiveItemAnimationRequest& request = requests.Get(entity);
        IInventoryCounter* counter = nullptr;
        if (hud != nullptr && hud->WasInit()) {
            // A counter named by the request is used only while its handle is alive. Once it is
            // gone the request is dropped, not redirected to the bar's counter of the item.
            if (request.Counter == nullptr) {
                const auto* config = request.ItemData.Config.Get().get();
                if (config != nullptr) counter = hud->GetOrCreateCounter(*config);
            } else if (request.CounterLife) {
                counter = request.Counter;
            }
        }
        if (counter != nullptr) {
            const auto count = static_cast<float>(request.ItemData.Count);
            // The hold begins before the flight is launched, and the landing callback releases the
            // same amount: 5 items held here are given back by StopRewardAnimation(5).
            counter->StartRewardAnimation(count);
            const FlightItems::Point to(*counter->FlightItemDummy(), counter->PointSpaceType());
            // The counter may close before the icons land: then the arrival has nothing to touch.
            _flightItemsService.ShowGiveItemsAnimation(
                request.ItemData, request.FromPoint, to,
                [counter, life = ProxyRewardAnimations::LifeOf(*counter), count] {
                    if (life) counter->StopRewardAnimation(count);
                });
        }
        // Done last, because request is a reference to this entity's component.
        Ecs::Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
}

void GiveItemsRewardAnimationWithoutInventoryCounterSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& requests = _requests.Value();
    for (const engine::ecs::Entity entity : _filter.Value()) {
        const auto& request = requests.Get(entity);
        _flightItemsService.ShowGiveItemsAnimation(request.ItemData, request.FromPoint, request.ToPoint);
        Ecs::Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
}

} // namespace Common::InventoryCounters
