/*
 * Turns a purchase request into a signal in the editor or a store call on a device. On a device
 * the store must be ready, and the product known and available; the first check that fails ends
 * the request with a debug line and no word to the caller. Success just starts the purchase, whose
 * result comes back through the payment service's listener.
 */
#include "Common/Purchases/BuyPurchaseService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Purchases/PurchaseService.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Common::Purchases {

void BuyPurchaseService::BuyProduct(const PurchaseConfigPtr& purchaseConfig) {
    if (!purchaseConfig) throw std::invalid_argument("BuyProduct: no product");
    if (_purchaseService.IsEditor()) {
        OnFakeBuyActivated.Emit(purchaseConfig);
        return;
    }
    // Sent ahead of the store checks, so a start is reported even when the request then fails one.
    _proxyAnalyticsService.StartInapp(purchaseConfig->InGameId);
    auto* controller = _purchaseService.StoreController();
    if (controller == nullptr || _purchaseService.StoreExtensionProvider() == nullptr) {
        _purchaseService.Debug("BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto* product = controller->WithId(purchaseConfig->InGameId);
    if (product == nullptr) {
        _purchaseService.Debug("BuyProductID FAIL. Product not found: " + purchaseConfig->InGameId);
        return;
    }
    if (!product->AvailableToPurchase) {
        _purchaseService.Debug("BuyProductID FAIL. Product is not found or is not available for purchase: " +
                               purchaseConfig->InGameId);
        return;
    }
    engine::core::Log::Message("Purchasing product asynchronously: '" + product->Id + "'");
    controller->InitiatePurchase(*product);
}

} // namespace Common::Purchases
