#pragma once
#include "Rewards/RewardData.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine::di {
class Container;
}
namespace Infrastructure {
class AssetProvider;
class ICoroutineRunner;
}
namespace UI {
class UIMainService;
}
namespace Common::Ecs::Rewards::Hints::UI {
class RewardHintService;
}

namespace Rewards {

class RewardWindowShowLogicData;

// Turns reward lists into cell views with the lobby's container.
class RewardViewService {
public:
    using Deps = engine::di::Deps<engine::di::Container>;
    explicit RewardViewService(engine::di::Container& diContainer) : _diContainer(diContainer) {}

    // Every entry's views in order; entries that show nothing are skipped.
    [[nodiscard]] std::vector<RewardViewData> ConvertRewardToView(const RewardDatas& rewardDatas) const;

private:
    engine::di::Container& _diContainer;
};

// Shows granted rewards in the lobby, one rewards window at a time: the next opens on the tick
// after the previous one starts hiding.
class RewardsWindowService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, ::UI::UIMainService, RewardViewService,
                                  Common::Ecs::Rewards::Hints::UI::RewardHintService, Infrastructure::ICoroutineRunner>;
    RewardsWindowService(Infrastructure::AssetProvider& assetProvider, ::UI::UIMainService& uiMainService,
                         RewardViewService& rewardViewService,
                         Common::Ecs::Rewards::Hints::UI::RewardHintService& rewardHintService,
                         Infrastructure::ICoroutineRunner& coroutineRunner)
        : _assetProvider(assetProvider), _uiMainService(uiMainService), _rewardViewService(rewardViewService),
          _rewardHintService(rewardHintService), _coroutineRunner(coroutineRunner) {}

    // Grants nothing: callers grant the same list first. The views are taken now.
    void ShowRewards(const RewardDatas& rewards, std::shared_ptr<const RewardWindowShowLogicData> showLogicData,
                     std::function<void()> onHide);
    void Tick() override;
    [[nodiscard]] std::size_t QueuedCount() const { return _requests.size(); }

private:
    struct ShowRequest {
        std::vector<RewardViewData> RewardViews;
        std::shared_ptr<const RewardWindowShowLogicData> ShowLogicData;
        std::function<void()> OnHide;
    };

    Infrastructure::AssetProvider& _assetProvider;
    ::UI::UIMainService& _uiMainService;
    RewardViewService& _rewardViewService;
    Common::Ecs::Rewards::Hints::UI::RewardHintService& _rewardHintService;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    std::deque<ShowRequest> _requests;
};

} // namespace Rewards
