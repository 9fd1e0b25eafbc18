#pragma once
#include "Rewards/RewardData.h"

#include "engine/di/Container.h"
#include "engine/di/Deps.h"

#include <memory>
#include <vector>

namespace Rewards {

// Grants authored reward lists with the container of where it is bound: the project's, or a scene's
// inside that scene. context may be null.
class IRewardService {
public:
    virtual ~IRewardService() = default;
    // Every entry in list order.
    virtual void GiveRewards(const RewardDatas& datas, const RewardContext* context) = 0;
    virtual void GiveReward(const RewardData& data, const RewardContext* context) = 0;
    // A cheat list: every entry that is a reward, in list order.
    virtual void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>& datas,
                             const RewardContext* context) = 0;
};

// Stateless: passes the container it is given to each entry.
class RewardService {
public:
    void GiveRewards(const RewardDatas& datas, const RewardContext* context, engine::di::Container& container) const;
    void GiveReward(const RewardData& data, const RewardContext* context, engine::di::Container& container) const;
    void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>& datas, const RewardContext* context,
                     engine::di::Container& container) const;
};

// Forwards to the one RewardService with the container that built it.
class ContainerRewardService : public IRewardService {
public:
    ContainerRewardService(engine::di::Container& diContainer, RewardService& rewardService)
        : _diContainer(diContainer), _rewardService(rewardService) {}

    void GiveRewards(const RewardDatas& datas, const RewardContext* context) override {
        _rewardService.GiveRewards(datas, context, _diContainer);
    }
    void GiveReward(const RewardData& data, const RewardContext* context) override {
        _rewardService.GiveReward(data, context, _diContainer);
    }
    void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>& datas,
                     const RewardContext* context) override {
        _rewardService.GiveRewards(datas, context, _diContainer);
    }

private:
    engine::di::Container& _diContainer;
    RewardService& _rewardService;
};

// Outside any scene: store purchases.
class ProjectRewardService final : public ContainerRewardService {
public:
    using Deps = engine::di::Deps<engine::di::Container, RewardService>;
    using ContainerRewardService::ContainerRewardService;
};

// Inside a play scene, in place of the project's.
class SceneRewardService final : public ContainerRewardService {
public:
    using Deps = engine::di::Deps<engine::di::Container, RewardService>;
    using ContainerRewardService::ContainerRewardService;
};

} // namespace Rewards
