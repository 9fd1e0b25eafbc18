/*
 * Queues requests to show rewards and turns them into windows from Tick, one at a time.
 * ShowRewards only converts and stores; a later tick builds the show logic, fills the window and
 * opens it. The same Tick also passes frame time to the open window, so its animation depends on
 * this service being ticked.
 */
#include "Rewards/RewardsWindowService.h"

#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardsConfig.h"
#include "Rewards/RewardsWindow.h"
#include "UI/UIMainService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"

namespace Rewards {

// Null rewards and rewards without views add nothing, and order is kept: two views from the first
// entry, none from the second and one from the third give three views in that order.
std::vector<RewardViewData> RewardViewService::ConvertRewardToView(const RewardDatas& rewardDatas) const {
    std::vector<RewardViewData> views;
    for (const auto& reward : rewardDatas) {
        if (!reward) continue;
        auto rewardViews = reward->GetViewDatas(_diContainer);
        if (!rewardViews) continue;
        for (auto& view : *rewardViews) views.push_back(std::move(view));
    }
    return views;
}

void RewardsWindowService::ShowRewards(const RewardDatas& rewards,
                                       std::shared_ptr<const RewardWindowShowLogicData> showLogicData,
                                       std::function<void()> onHide) {
    _requests.push_back({_rewardViewService.ConvertRewardToView(rewards), std::move(showLogicData), std::move(onHide)});
}

void RewardsWindowService::Tick() {
    if (!_requests.empty() && !_uiMainService.IsOpen<RewardsWindow>()) {
        const RewardsWindow* prefab = nullptr;
        // The prefab is looked up only to learn whether this scene can show the window at all; the
        // pointer is not used further.
        if (!_uiMainService.TryGetPrefab(prefab)) {
            engine::core::Log::Error("RewardsWindowService: no RewardsWindow in this scene; the rewards are not shown");
            // The whole queue is dropped, including the hide callbacks, which do not run.
            _requests.clear();
        } else {
            // Taken off the queue before any window code runs, so the request cannot be started
            // twice.
            ShowRequest request = std::move(_requests.front());
            _requests.pop_front();
            auto& window = _uiMainService.Get<RewardsWindow>();
            // Stays null when the window has no panel, since a logic can only be made for an
            // existing one.
            std::unique_ptr<RewardWindowShowLogic> logic;
            if (request.ShowLogicData && window.RewardsPanel() != nullptr) {
                logic = request.ShowLogicData->CreateLogic(*window.RewardsPanel(), _coroutineRunner);
            } else if (window.RewardsPanel() != nullptr) {
                // Without tuned settings every cell shows at once.
                logic = InstantRewardShowLogicData().CreateLogic(*window.RewardsPanel(), _coroutineRunner);
            }
            const auto& configRef = _assetProvider.Settings().RewardsConfig;
            // Logic and config go in before the cells, and the window is shown only once it is
            // filled.
            window.Init(std::move(logic), configRef.Get(), &_rewardHintService, std::move(request.OnHide));
            window.SetContent(request.RewardViews);
            window.Show();
        }
    }
    // Looked up again on every tick, even with an empty queue, so no window pointer is kept
    // between ticks.
    RewardsWindow* open = nullptr;
    if (_uiMainService.TryGetOpen(open)) open->DoUpdate(engine::core::Time::DeltaTime());
}

} // namespace Rewards
