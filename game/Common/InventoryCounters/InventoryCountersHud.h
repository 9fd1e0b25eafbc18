#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/FlightItems/Point.h"

#include "engine/scene/Component.h"

#include <functional>

namespace engine::scene {
class SceneObject;
class Transform;
}
namespace Inventories {
class ItemConfig;
}

namespace Common::InventoryCounters {

// The view of one item's count; its number rises as flying icons arrive.
class IInventoryCounter {
public:
    virtual ~IInventoryCounter() = default;
    [[nodiscard]] virtual engine::scene::Transform& Transform() = 0;
    [[nodiscard]] virtual bool RewardAnimating() const = 0;
    [[nodiscard]] virtual const Inventories::ItemConfig* ItemConfig() const = 0;
    [[nodiscard]] virtual engine::scene::Transform* FlightItemDummy() = 0;
    [[nodiscard]] virtual FlightItems::PointSpaceType PointSpaceType() const = 0;
    virtual void SetGetRealValueFunc(std::function<float()> getRealValue) = 0;
    virtual void SetItemConfig(const Inventories::ItemConfig& itemConfig) = 0;
    virtual void StartRewardAnimation(float count) = 0;
    virtual void StopRewardAnimation(float count) = 0;
};

// A screen's bar of item counters.
class InventoryCountersHud : public engine::scene::Component {
public:
    // The counter of that item, made from the template when the bar has none; null without one.
    IInventoryCounter* GetOrCreateCounter(const Inventories::ItemConfig& itemConfig);
};

// A window that carries a counter bar.
class IInventoryCountersHudHolder {
public:
    virtual ~IInventoryCountersHudHolder() = default;
    [[nodiscard]] virtual InventoryCountersHud* GetInventoryCountersHud() = 0;
};

// Builds a counter bar under a window's root.
InventoryCountersHud& BuildInventoryCountersHud(engine::scene::SceneObject& parent);

} // namespace Common::InventoryCounters
