/*
 * Changes and tests item counts directly in the save record. Stacks are first turned into an item
 * id by ConfigOf, and gifts, additions and withdrawals all end in the AddToItem that takes an id,
 * the one place that changes a count and raises the signal.
 */
#include "Inventories/InventoryService.h"

#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"

namespace Inventories {

namespace {

// The stack's item, or null (logged) when its config never resolved.
const ItemConfig* ConfigOf(const ItemData& data) {
    if (data.Config) return data.Config.Get().get();
    engine::core::Log::Error("ItemConfig is null for itemId = " + data.Config.Name());
    return nullptr;
}

} // namespace

void InventoryService::TryGiveStartItems() {
    auto& state = GetInventoryState();
    if (state.WasGiveStartItems) return;
    // Marked first, so a change callback that saves cannot lead to a second gift.
    state.WasGiveStartItems = true;
    for (const auto& item : _assetProvider.Settings().StartItems) AddToItem(item);
}

double InventoryService::GetItemCount(std::string_view itemId) const {
    const auto& items = GetInventoryState().ItemsByIds;
    const auto it = items.find(itemId);
    // Uses find rather than the index operator, so asking for a count does not insert the id.
    return it == items.end() ? 0.0 : it->second;
}

void InventoryService::AddToItem(const std::string& itemId, double count) {
    GetInventoryState().ItemsByIds[itemId] += count;
    OnInventoryChanged.Emit(itemId, count);
}

void InventoryService::AddToItem(const ItemData& data) {
    if (const auto* config = ConfigOf(data)) AddToItem(config->Id, data.Count);
}

void InventoryService::Withdraw(const ItemData& data) {
    // A withdrawal is a negative addition: a stack of 3 taken from 5 held leaves 2, and
    // subscribers receive -3.
    if (const auto* config = ConfigOf(data)) AddToItem(config->Id, -data.Count);
}

void InventoryService::Withdraw(const std::vector<ItemData>& datas) {
    for (const auto& data : datas) Withdraw(data);
}

bool InventoryService::HasEnough(const ItemData& data) const {
    const auto* config = ConfigOf(data);
    // The null test comes first, as the id is read through the config.
    return config != nullptr && HasEnough(config->Id, data.Count);
}

bool InventoryService::HasEnough(const std::vector<ItemData>& datas) const {
    for (const auto& data : datas) {
        if (!HasEnough(data)) return false;
    }
    return true;
}

} // namespace Inventories
