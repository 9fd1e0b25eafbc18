#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Inventories {
class InventoryService;
}

namespace Common::InventoryCounters {

class IInventoryCounter;

// Feeds the counter on its object from the inventory, re-reading the count only when that item
// changed or the counter shows another item.
class MainInventoryCounterHandler final : public engine::scene::Component {
public:
    // The injection step: becomes the counter's source of its true count.
    void Construct(Inventories::InventoryService& inventoryService);
    // Off: changes of the item are not picked up, so the counter keeps its cached count; turning it
    // back on waits for the item's next change.
    void SetAutoUpdate(bool autoUpdate) { _autoUpdate = autoUpdate; }
    [[nodiscard]] bool AutoUpdate() const { return _autoUpdate; }

    // The count the counter should show.
    [[nodiscard]] float GetValue();

    void OnDestroy() override { _subscription.Disconnect(); }

private:
    void OnInventoryChanged(const std::string& itemId);

    Inventories::InventoryService* _inventoryService = nullptr;
    IInventoryCounter* _inventoryCounter = nullptr;
    std::string _itemId;
    bool _inventoryChanged = false;
    std::optional<float> _value;
    bool _autoUpdate = true;
    engine::core::ScopedConnection _subscription;
};

} // namespace Common::InventoryCounters
