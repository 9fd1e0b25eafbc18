/*
 * Answers a counter's request for its true count from a cached inventory figure. Construct hooks
 * the handler to both sides: the counter pulls through GetValue, while the inventory's signal only
 * raises a flag. The next pull does the re-read, so several changes between two pulls cost one
 * lookup.
 */
#include "Common/InventoryCounters/MainInventoryCounterHandler.h"

#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"

#include "engine/scene/SceneObject.h"

namespace Common::InventoryCounters {

void MainInventoryCounterHandler::Construct(Inventories::InventoryService& inventoryService) {
    _inventoryService = &inventoryService;
    _inventoryCounter = GetObject().GetComponent<IInventoryCounter>();
    if (_inventoryCounter == nullptr) return;
    _inventoryCounter->SetGetRealValueFunc([this] { return GetValue(); });
    _subscription = inventoryService.OnInventoryChanged.Connect(
        [this](const std::string& itemId, double /*delta*/) { OnInventoryChanged(itemId); });
}

void MainInventoryCounterHandler::OnInventoryChanged(const std::string& itemId) {
    if (itemId == _itemId && _autoUpdate) _inventoryChanged = true;
}

float MainInventoryCounterHandler::GetValue() {
    const Inventories::ItemConfig* config = _inventoryCounter != nullptr ? _inventoryCounter->ItemConfig() : nullptr;
    const std::string itemId = config != nullptr ? config->Id : std::string();
    // The test for an empty _value forces the first read even when the counter shows no item: both
    // ids are empty then, and the dereference below would otherwise meet an empty optional.
    if (_inventoryChanged || itemId != _itemId || !_value) {
        _inventoryChanged = false;
        _itemId = itemId;
        const double count = itemId.empty() || _inventoryService == nullptr ? 0 : _inventoryService->GetItemCount(itemId);
        _value = static_cast<float>(count);
    }
    return *_value;
}

} // namespace Common::InventoryCounters
