#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <cstdint>

namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}

namespace Core::PlayerLevels {

struct PlayerLevelsConfig;

// The run's experience, kept as the count of the experience item. A run starts with none.
class ExpService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Inventories::InventoryService>;
    ExpService(Infrastructure::AssetProvider& assetProvider, Inventories::InventoryService& inventoryService)
        : _assetProvider(assetProvider), _inventoryService(inventoryService) {}

    // Empties the experience item, whatever an earlier run left.
    void Initialize() override;

    // The experience held, truncated to a whole number.
    [[nodiscard]] std::int32_t GetExp() const;
    // The experience held, fractions kept.
    [[nodiscard]] double GetExactExp() const;
    // The whole experience held before the last gain.
    [[nodiscard]] std::int32_t WasExpCount() const { return _wasExpCount; }
    // A gain, or a loss that never takes more than the whole experience held; raises OnExpUpdated.
    void GiveExp(float value);
    // Spends experience on a level; raises no OnExpUpdated.
    void WithdrawExp(float value);
    [[nodiscard]] float GetClampedExpValue(float value) const;

    engine::core::Signal<> OnExpUpdated;

private:
    [[nodiscard]] const PlayerLevelsConfig* Config() const;

    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    std::int32_t _wasExpCount = 0;
};

} // namespace Core::PlayerLevels
