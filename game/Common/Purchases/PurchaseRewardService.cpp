/*
 * Brings store purchases and editor confirmations together in one grant, which gives the rewards,
 * announces them, records the purchase and saves. The save comes last so that it includes both the
 * rewards and the record. For a store purchase all of this runs inside the payment listener's
 * call, before its answer goes back.
 */
#include "Common/Purchases/PurchaseRewardService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Rewards/RewardService.h"

#include <algorithm>

namespace Common::Purchases {

PurchaseRewardService::PurchaseRewardService(PurchaseService& purchaseService, BuyPurchaseService& buyPurchaseService,
                                             Infrastructure::AssetProvider&, Save::GameStateProvider& gameStateProvider,
                                             Rewards::IRewardService& rewardService,
                                             Analytics::ProxyAnalyticsService& proxyAnalyticsService,
                                             Save::SaveService& saveService)
    : _purchaseService(purchaseService), _gameStateProvider(gameStateProvider), _rewardService(rewardService),
      _proxyAnalyticsService(proxyAnalyticsService), _saveService(saveService) {
    _processed = purchaseService.OnPurchaseProcessed.Connect(
        [this](const engine::services::Product& product) { OnPurchaseProcessed(product); });
    _editorBought = buyPurchaseService.OnEditorBought.Connect(
        [this](const PurchaseConfigPtr& config) { Grant(config, false); });
}

void PurchaseRewardService::Dispose() {
    _processed.Disconnect();
    _editorBought.Disconnect();
}

// The id is matched against InGameId, not GooglePlayId, because products are registered with the
// payment service under InGameId.
void PurchaseRewardService::OnPurchaseProcessed(const engine::services::Product& product) {
    const auto* settings = _purchaseService.Settings();
    PurchaseConfigPtr config;
    if (settings == nullptr || !settings->TryGetPurchaseAsset(product.Id, config)) return;
    Grant(config, true);
}

void PurchaseRewardService::Grant(const PurchaseConfigPtr& config, bool withAnalytics) {
    if (!config) return;
    _rewardService.GiveRewards(config->RewardDatas, nullptr);
    if (withAnalytics) _proxyAnalyticsService.SuccessInapp(config->InGameId);
    // Listeners run before the purchase is recorded below, so the purchases state they see does
    // not count it yet.
    OnRewardGiven.Emit(config);
    auto& purchases = _gameStateProvider.State().PurchasesState;
    auto& ids = purchases.GeneralCompletePurchases;
    // A repeat purchase adds to Payments but not to the ids: buying a 4.99 product twice leaves
    // one id and about 9.98 more in Payments.
    if (std::find(ids.begin(), ids.end(), config->InGameId) == ids.end()) ids.push_back(config->InGameId);
    purchases.IsWasPurchases = true;
    purchases.Payments += config->Usd;
    // A failed write is logged by the save service; the purchase is still answered, as the store
    // would otherwise offer it again and grant it twice.
    (void)_saveService.SaveGameState();
}

} // namespace Common::Purchases
