/*
 * Turns a gameplay call into a request on a new entity, to be served later by a system. The two
 * counter overloads meet in one body, while the point-to-point call fills a request type of its
 * own, so a different system picks it up. Nothing here starts a flight.
 */
#include "Common/InventoryCounters/RewardAnimationRequests.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"

#include "engine/scene/Transform.h"

namespace Common::InventoryCounters {

void ProxyRewardAnimations::ShowGiveItems(const Inventories::ItemData& itemData, const FlightItems::Point& from,
                                          engine::ecs::World& world) {
    ShowGiveItems(itemData, from, nullptr, world);
}

void ProxyRewardAnimations::ShowGiveItems(const Inventories::ItemData& itemData, const FlightItems::Point& from,
                                          IInventoryCounter* counter, engine::ecs::World& world) {
    engine::ecs::Entity entity = 0;
    auto& request = Ecs::EcsFactory::AddNew<ShowGiveItemAnimationRequest>(world, entity);
    // The request is read after this call has returned, so it gets its own copy of the caller's
    // stack.
    request.ItemData = itemData.Copy();
    request.FromPoint = from;
    request.Counter = counter;
    // With a null counter the handle stays empty; the serving system tests the pointer first and
    // doesn't look at the handle then.
    if (counter != nullptr) request.CounterLife = LifeOf(*counter);
}

void ProxyRewardAnimations::ShowGiveItemsWithoutInventoryCounter(const Inventories::ItemData& itemData,
                                                                 const FlightItems::Point& from,
                                                                 const FlightItems::Point& to,
                                                                 engine::ecs::World& world) {
    engine::ecs::Entity entity = 0;
    auto& request = Ecs::EcsFactory::AddNew<ShowGiveItemAnimationWithoutInventoryCounterRequest>(world, entity);
    request.ItemData = itemData.Copy();
    request.FromPoint = from;
    request.ToPoint = to;
}

engine::scene::Handle<engine::scene::Component> ProxyRewardAnimations::LifeOf(IInventoryCounter& counter) {
    // The interface isn't itself a component, so the cast crosses to the object's other base; a
    // counter that has no such base is tracked through its transform.
    if (auto* component = dynamic_cast<engine::scene::Component*>(&counter)) {
        return engine::scene::Handle<engine::scene::Component>(component);
    }
    return engine::scene::Handle<engine::scene::Component>(&counter.Transform());
}

} // namespace Common::InventoryCounters
