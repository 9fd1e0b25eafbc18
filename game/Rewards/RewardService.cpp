/*
 * Grants rewards by handing each entry the container and context of the call and letting the entry
 * do the paying; both list forms pass through the single-entry GiveReward.
 */
#include "Rewards/RewardService.h"

#include "engine/core/Log.h"

namespace Rewards {

void RewardService::GiveRewards(const RewardDatas& datas, const RewardContext* context,
                                engine::di::Container& container) const {
    for (const auto& data : datas) {
        if (data) GiveReward(*data, context, container);
    }
}

void RewardService::GiveReward(const RewardData& data, const RewardContext* context,
                               engine::di::Container& container) const {
    data.GiveReward(container, context);
}

void RewardService::GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>& datas,
                                const RewardContext* context, engine::di::Container& container) const {
    for (const auto& data : datas) {
        // The cast gives null for an empty pointer too, so empty entries fall to the second test
        // and are skipped unlogged.
        if (const auto* reward = dynamic_cast<const RewardData*>(data.get())) {
            GiveReward(*reward, context, container);
        } else if (data) {
            engine::core::Log::Error("A cheat entry is no reward and is not granted");
        }
    }
}

} // namespace Rewards
