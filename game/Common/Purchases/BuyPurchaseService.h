#pragma once
#include "Common/Purchases/PurchaseConfig.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"

#include <memory>

namespace Common::Analytics {
class ProxyAnalyticsService;
}

namespace Common::Purchases {

class PurchaseService;

using PurchaseConfigPtr = std::shared_ptr<const PurchaseConfig>;

// Starts the purchase of one product; in the editor the substitute window answers instead.
class BuyPurchaseService {
public:
    using Deps = engine::di::Deps<PurchaseService, Analytics::ProxyAnalyticsService>;
    BuyPurchaseService(PurchaseService& purchaseService, Analytics::ProxyAnalyticsService& proxyAnalyticsService)
        : _purchaseService(purchaseService), _proxyAnalyticsService(proxyAnalyticsService) {}

    void BuyProduct(const PurchaseConfigPtr& purchaseConfig);

    // Editor only: a purchase asked for, and one confirmed in the substitute window.
    engine::core::Signal<const PurchaseConfigPtr&> OnFakeBuyActivated;
    engine::core::Signal<const PurchaseConfigPtr&> OnEditorBought;

private:
    PurchaseService& _purchaseService;
    Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
};

} // namespace Common::Purchases
