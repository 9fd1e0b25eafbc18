/*
 * Ties the rewards window to the reward service's signal until Dispose, keeping nothing but the
 * connection.
 */
#pragma once
#include "Common/Purchases/BuyPurchaseService.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Rewards {
class RewardsWindowService;
}

namespace Common::Purchases {

class PurchaseRewardService;

// In the lobby, shows what a purchase granted in the rewards window.
class PurchaseRewardViewService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<PurchaseRewardService, Infrastructure::AssetProvider, Rewards::RewardsWindowService>;
    PurchaseRewardViewService(PurchaseRewardService& purchaseRewardService, Infrastructure::AssetProvider& assetProvider,
                              Rewards::RewardsWindowService& rewardsWindowService);
    void Dispose() override { _rewardGiven.Disconnect(); }

private:
    // The connected callback holds the asset provider and window service by reference, so both
    // must outlive this connection. Dispose cuts it, after which grants still happen but are no
    // longer shown.
    engine::core::ScopedConnection _rewardGiven;
};

} // namespace Common::Purchases
