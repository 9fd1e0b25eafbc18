/*
 * Keeps experience as an inventory item count and reads it back through the config that names the
 * item. Without that config the count reads as 0 and changes are dropped, though GiveExp still
 * emits its signal.
 */
#include "Core/PlayerLevels/ExpService.h"

#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include <cmath>

namespace Core::PlayerLevels {

const PlayerLevelsConfig* ExpService::Config() const {
    const auto& config = _assetProvider.Settings().PlayerLevelsConfig;
    return config && config->ExpConfig ? config.Get().get() : nullptr;
}

void ExpService::Initialize() {
    if (const auto* config = Config()) {
        // Withdraws the exact count, since the truncated one would leave a fraction behind.
        _inventoryService.Withdraw(config->ExpConfig->Id, GetExactExp());
    }
    _wasExpCount = GetExp();
}

double ExpService::GetExactExp() const {
    const auto* config = Config();
    return config != nullptr ? _inventoryService.GetItemCount(config->ExpConfig->Id) : 0.0;
}

std::int32_t ExpService::GetExp() const { return static_cast<std::int32_t>(std::trunc(GetExactExp())); }

float ExpService::GetClampedExpValue(float value) const {
    if (value >= 0) return value;
    // With 7.8 held, a loss of 10 becomes 7 and 0.8 stays.
    const auto held = static_cast<float>(GetExp());
    return value < -held ? -held : value;
}

void ExpService::GiveExp(float value) {
    _wasExpCount = GetExp();
    if (const auto* config = Config()) {
        _inventoryService.AddToItem(config->ExpConfig->Id, GetClampedExpValue(value));
    }
    OnExpUpdated.Emit();
}

// Nothing is clamped here; TryLevelUp checks the exact count before it spends.
void ExpService::WithdrawExp(float value) {
    if (const auto* config = Config()) _inventoryService.Withdraw(config->ExpConfig->Id, value);
}

} // namespace Core::PlayerLevels
