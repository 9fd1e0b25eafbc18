#pragma once
#include "Common/FlightItems/Point.h"
#include "Inventories/ItemData.h"

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Common::InventoryCounters {

class IInventoryCounter;

// Icons of a stack fly from a point to a counter of the open bar, whose number rises on arrival.
struct ShowGiveItemAnimationRequest {
    Inventories::ItemData ItemData;
    FlightItems::Point FromPoint;
    // Null: the bar's counter of the item.
    IInventoryCounter* Counter = nullptr;
    // The counter's life, so a counter gone before the request is served is not touched.
    engine::scene::Handle<engine::scene::Component> CounterLife;
};

// Icons of a stack fly between two points; no counter is involved.
struct ShowGiveItemAnimationWithoutInventoryCounterRequest {
    Inventories::ItemData ItemData;
    FlightItems::Point FromPoint;
    FlightItems::Point ToPoint;
};

// The way gameplay shows a gain flying in. Only the show: the items were granted by the caller.
struct ProxyRewardAnimations {
    static void ShowGiveItems(const Inventories::ItemData& itemData, const FlightItems::Point& from,
                              engine::ecs::World& world);
    // To that counter; a null counter means the bar's counter of the item.
    static void ShowGiveItems(const Inventories::ItemData& itemData, const FlightItems::Point& from,
                              IInventoryCounter* counter, engine::ecs::World& world);
    static void ShowGiveItemsWithoutInventoryCounter(const Inventories::ItemData& itemData,
                                                     const FlightItems::Point& from, const FlightItems::Point& to,
                                                     engine::ecs::World& world);

    // What tells whether a counter still lives: its component, else its transform.
    [[nodiscard]] static engine::scene::Handle<engine::scene::Component> LifeOf(IInventoryCounter& counter);
};

} // namespace Common::InventoryCounters
