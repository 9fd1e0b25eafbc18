#pragma once
#include "Rewards/RewardData.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <string>
#include <utility>
#include <vector>

namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}

namespace Core::Levels {

// Tallies every increase of the inventory during one core scene: what the run's end windows show
// as earned. Decreases never lower it; the battle's black list keeps run-internal items out.
class LevelInventoryRewardService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Inventories::InventoryService>;
    LevelInventoryRewardService(Infrastructure::AssetProvider& assetProvider, Inventories::InventoryService& inventoryService);

    void AddToItem(const std::string& itemId, double count);
    // One view a tallied item, in the order the items first rose; the tally stays as it is.
    [[nodiscard]] std::vector<Rewards::RewardViewData> GetInventoryRewards() const;
    // Item ids with their sums, in first-increase order.
    [[nodiscard]] const std::vector<std::pair<std::string, double>>& Inventory() const { return _inventory; }
    void Dispose() override { _inventoryChanged.Disconnect(); }

    engine::core::Signal<const std::string&, double> OnInventoryChanged;

private:
    [[nodiscard]] bool IsBlackListed(const std::string& itemId) const;

    Infrastructure::AssetProvider& _assetProvider;
    std::vector<std::pair<std::string, double>> _inventory;
    engine::core::ScopedConnection _inventoryChanged;
};

} // namespace Core::Levels
