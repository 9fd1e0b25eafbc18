#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}

namespace Core::PlayerLevels {

struct PlayerLevelData;
struct PlayerLevelsConfig;

// The level-table entry the next level-up needs, kept in step with the level held.
class LevelRequirementService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Inventories::InventoryService>;
    LevelRequirementService(Infrastructure::AssetProvider& assetProvider, Inventories::InventoryService& inventoryService)
        : _assetProvider(assetProvider), _inventoryService(inventoryService) {}

    void Initialize() override { UpdateNextLevelData(); }

    // Null without a level table.
    [[nodiscard]] const PlayerLevelData* NextLevelRequirement() const { return _nextLevelRequirement; }
    void UpdateNextLevelData();
    // The entry that describes reaching level; null without a level table.
    [[nodiscard]] const PlayerLevelData* GetPlayerLevelData(int level) const;

private:
    [[nodiscard]] const PlayerLevelsConfig* Config() const;

    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    const PlayerLevelData* _nextLevelRequirement = nullptr;
};

} // namespace Core::PlayerLevels
