#pragma once
#include "Common/Purchases/PurchaseConfig.h"

#include "engine/storage/AssetRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Purchases {

// The store's catalogue, in order.
struct PurchaseSettings {
    // Writes the store's debug lines to the log.
    bool IsPurchaseDebugging = false;
    std::vector<engine::storage::AssetRef<PurchaseConfig>> PurchaseConfigs;

    // The first product whose InGameId is productId; logs and gives false when there is none.
    [[nodiscard]] bool TryGetPurchaseAsset(const std::string& productId,
                                           std::shared_ptr<const PurchaseConfig>& config) const;

    template <class V>
    void Fields(V& v) {
        v("IsPurchaseDebugging", IsPurchaseDebugging);
        v("PurchaseConfigs", PurchaseConfigs);
    }
};

} // namespace Common::Purchases
