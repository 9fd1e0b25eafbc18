/*
 * Holds the tunable choice of reveal style for each place that shows rewards, and lists its fields
 * to a visitor by name. The show-logic kinds are registered before the first field is visited,
 * because the pointers below refer to a base class whose concrete kind is found by its type name.
 */
#pragma once
#include "Rewards/RewardShowLogics.h"

#include <memory>
#include <string>

namespace Rewards {

// Which show logic each use of a rewards panel gets, and the cell a view without its own uses.
struct RewardsConfig {
    std::string DefaultRewardCellPrefab = "UIRewardCell";
    // This and the pointers below start out null. RewardsWindowService accepts null settings and
    // then shows every cell at once.
    std::shared_ptr<RewardWindowShowLogicData> OpenChestShowRewardLogicData;
    std::shared_ptr<RewardWindowShowLogicData> OpenChapterChestShowRewardLogicData;
    std::shared_ptr<RewardWindowShowLogicData> OpenChapterRewardsLogicData;
    std::shared_ptr<RewardWindowShowLogicData> EndBattleRewardsLogicData;
    std::shared_ptr<RewardWindowShowLogicData> PurchaseBoughtRewardsLogicData;

    template <class V>
    void Fields(V& v) {
        // A function-local static runs its initializer once for each visitor type V, so repeated
        // visits cost nothing more. It must stay above the visits that read the pointers.
        [[maybe_unused]] static const bool registered = RegisterShowLogicTypes();
        v("DefaultRewardCellPrefab", DefaultRewardCellPrefab);
        v("OpenChestShowRewardLogicData", OpenChestShowRewardLogicData);
        v("OpenChapterChestShowRewardLogicData", OpenChapterChestShowRewardLogicData);
        v("OpenChapterRewardsLogicData", OpenChapterRewardsLogicData);
        v("EndBattleRewardsLogicData", EndBattleRewardsLogicData);
        v("PurchaseBoughtRewardsLogicData", PurchaseBoughtRewardsLogicData);
    }
};

} // namespace Rewards
