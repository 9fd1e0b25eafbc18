#pragma once
#include "Common/Purchases/BuyPurchaseService.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace engine::services {
struct Product;
}
namespace Common::Analytics {
class ProxyAnalyticsService;
}
namespace Common::Save {
class GameStateProvider;
class SaveService;
}
namespace Infrastructure {
class AssetProvider;
}
namespace Rewards {
class IRewardService;
}

namespace Common::Purchases {

class PurchaseService;

// Grants a bought product through the project's reward service, records it and writes the save
// record at once, so the purchase is kept before the payment service hears it is complete.
class PurchaseRewardService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<PurchaseService, BuyPurchaseService, Infrastructure::AssetProvider,
                                  Save::GameStateProvider, Rewards::IRewardService, Analytics::ProxyAnalyticsService,
                                  Save::SaveService>;
    PurchaseRewardService(PurchaseService& purchaseService, BuyPurchaseService& buyPurchaseService,
                          Infrastructure::AssetProvider& assetProvider, Save::GameStateProvider& gameStateProvider,
                          Rewards::IRewardService& rewardService, Analytics::ProxyAnalyticsService& proxyAnalyticsService,
                          Save::SaveService& saveService);
    void Dispose() override;

    engine::core::Signal<const PurchaseConfigPtr&> OnRewardGiven;

private:
    void OnPurchaseProcessed(const engine::services::Product& product);
    // withAnalytics: false for an editor purchase, which reports nothing.
    void Grant(const PurchaseConfigPtr& config, bool withAnalytics);

    PurchaseService& _purchaseService;
    Save::GameStateProvider& _gameStateProvider;
    Rewards::IRewardService& _rewardService;
    Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    Save::SaveService& _saveService;
    engine::core::ScopedConnection _processed;
    engine::core::ScopedConnection _editorBought;
};

} // namespace Common::Purchases
