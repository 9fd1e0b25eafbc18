/*
 * Opens the rewards window whenever the reward service announces a grant. It is display alone: the
 * rewards were already given before the signal, so nothing here may grant them again.
 */
#include "Common/Purchases/PurchaseRewardViewService.h"

#include "Common/Purchases/PurchaseRewardService.h"
#include "Infrastructure/AssetProvider.h"
#include "Rewards/RewardsConfig.h"
#include "Rewards/RewardsWindowService.h"

namespace Common::Purchases {

PurchaseRewardViewService::PurchaseRewardViewService(PurchaseRewardService& purchaseRewardService,
                                                     Infrastructure::AssetProvider& assetProvider,
                                                     Rewards::RewardsWindowService& rewardsWindowService) {
    _rewardGiven = purchaseRewardService.OnRewardGiven.Connect(
        [&assetProvider, &rewardsWindowService](const PurchaseConfigPtr& config) {
            // Read at each grant, not at construction. Without a rewards config the window gets
            // null logic data. The purchase config needs no check, since Grant returns early on a
            // null one.
            const auto& rewardsConfig = assetProvider.Settings().RewardsConfig;
            rewardsWindowService.ShowRewards(config->RewardDatas,
                                             rewardsConfig ? rewardsConfig->PurchaseBoughtRewardsLogicData : nullptr,
                                             nullptr);
        });
}

} // namespace Common::Purchases
