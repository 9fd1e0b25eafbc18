#pragma once
#include "Common/Save/GameStateProvider.h"
#include "Inventories/InventoryState.h"
#include "Inventories/ItemData.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure {
class AssetProvider;
}

namespace Inventories {

// The store of every countable thing the player owns, over the save record's counts. It never
// clamps: callers test HasEnough before they withdraw.
class InventoryService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Save::GameStateProvider>;
    InventoryService(Infrastructure::AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider)
        : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider) {}

    // Gives the configured start items, once per save record.
    void Initialize() override { TryGiveStartItems(); }
    void TryGiveStartItems();

    // 0 for an id never added.
    [[nodiscard]] double GetItemCount(std::string_view itemId) const;
    // Adds count (inserting the id when absent, also for 0), then raises OnInventoryChanged.
    void AddToItem(const std::string& itemId, double count);
    // A stack without a resolved config is logged and ignored.
    void AddToItem(const ItemData& data);
    void Withdraw(const std::string& itemId, double count) { AddToItem(itemId, -count); }
    void Withdraw(const ItemData& data);
    // Every entry in order, each with its own change callback.
    void Withdraw(const std::vector<ItemData>& datas);

    [[nodiscard]] bool HasEnough(std::string_view itemId, double count) const { return count <= GetItemCount(itemId); }
    // False for a stack without a resolved config.
    [[nodiscard]] bool HasEnough(const ItemData& data) const;
    // Every entry in order, stopping at the first short one; an empty list has enough.
    [[nodiscard]] bool HasEnough(const std::vector<ItemData>& datas) const;

    [[nodiscard]] InventoryState& GetInventoryState() const { return _gameStateProvider.State().InventoryState; }

    // (itemId, signed change) after every change; subscribers read the new total with GetItemCount.
    engine::core::Signal<const std::string&, double> OnInventoryChanged;

private:
    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
};

} // namespace Inventories
