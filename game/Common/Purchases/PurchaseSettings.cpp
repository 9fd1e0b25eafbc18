/*
 * Finds a product's config by scanning the catalogue from the front, passing over null entries.
 */
#include "Common/Purchases/PurchaseSettings.h"

#include "engine/core/Log.h"

namespace Common::Purchases {

bool PurchaseSettings::TryGetPurchaseAsset(const std::string& productId,
                                           std::shared_ptr<const PurchaseConfig>& config) const {
    for (const auto& entry : PurchaseConfigs) {
        if (entry && entry->InGameId == productId) {
            config = entry.Get();
            return true;
        }
    }
    // Clears the caller's pointer, so a failed lookup cannot leave an earlier result in it.
    config = nullptr;
    engine::core::Log::Message("Not found purchase config with id = " + productId);
    return false;
}

} // namespace Common::Purchases
