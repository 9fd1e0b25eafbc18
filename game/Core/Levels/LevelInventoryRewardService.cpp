/*
 * Adds up the positive amounts that the inventory service announces and turns the sums into reward
 * views on request. Each increase goes through AddToItem, which updates the tally and then emits
 * this service's own signal. The black list and the item configs are applied only when views are
 * built, so Inventory() can hold items that GetInventoryRewards() leaves out.
 */
#include "Core/Levels/LevelInventoryRewardService.h"

#include "Common/Formats/NumberFormatUtils.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"

#include <algorithm>

namespace Core::Levels {

LevelInventoryRewardService::LevelInventoryRewardService(Infrastructure::AssetProvider& assetProvider,
                                                         Inventories::InventoryService& inventoryService)
    : _assetProvider(assetProvider) {
    // The sign is tested here and not in AddToItem: changes of +5, -3 and +2 leave a sum of 7.
    _inventoryChanged = inventoryService.OnInventoryChanged.Connect([this](const std::string& itemId, double amount) {
        if (amount > 0) AddToItem(itemId, amount);
    });
}

void LevelInventoryRewardService::AddToItem(const std::string& itemId, double count) {
    // Searching a vector in sequence keeps the order of first increase, which a map sorted by id
    // would lose.
    auto entry = std::find_if(_inventory.begin(), _inventory.end(), [&itemId](const auto& e) { return e.first == itemId; });
    if (entry == _inventory.end()) {
        _inventory.emplace_back(itemId, count);
    } else {
        entry->second += count;
    }
    // Emitted once the tally is up to date, with the amount added and not the sum.
    OnInventoryChanged.Emit(itemId, count);
}

bool LevelInventoryRewardService::IsBlackListed(const std::string& itemId) const {
    const auto& battle = _assetProvider.Settings().AutoBattleConfig;
    // Without a battle config no item is black-listed; empty entries in the list match nothing.
    if (!battle) return false;
    const auto& list = battle->LevelInventoryRewardBlackList;
    return std::any_of(list.begin(), list.end(), [&itemId](const auto& item) { return item && item->Id == itemId; });
}

std::vector<Rewards::RewardViewData> LevelInventoryRewardService::GetInventoryRewards() const {
    std::vector<Rewards::RewardViewData> views;
    for (const auto& [itemId, sum] : _inventory) {
        if (IsBlackListed(itemId)) continue;
        std::shared_ptr<const Inventories::ItemConfig> config;
        // The lookup logs the missing config; such an item has nothing to show.
        if (!_assetProvider.TryGetItemConfig(itemId, config)) continue;
        Rewards::RewardViewData view;
        view.Text = Common::Formats::NumberFormatUtils::GetStringFromDouble(sum);
        view.Sprite = config->Sprite;
        view.CellPrefab = config->RewardCellPrefab;
        view.HintData = Common::Ecs::Rewards::Hints::UI::RewardHintData{config->Title, config->HintDescription,
                                                                        config->HintTitleColor};
        view.Type = Rewards::RewardViewType::InventoryItem;
        views.push_back(std::move(view));
    }
    return views;
}

} // namespace Core::Levels
