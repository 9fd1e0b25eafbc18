/*
 * Prepares an end window and then shows it: the service picks the reward show logic, hands the
 * window its callbacks and numbers, and calls Show last. Both button callbacks capture this
 * service, so it has to outlive the clicks.
 */
#include "Core/RunEnds/LevelEndWindowService.h"

#include "Common/Configs/MapConfig.h"
#include "Common/Maps/MapService.h"
#include "Core/Levels/LevelInventoryRewardService.h"
#include "Core/Levels/LevelService.h"
#include "Core/Perks/CurrentPerksPanelService.h"
#include "Infrastructure/AssetProvider.h"
#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardsConfig.h"
#include "Rewards/UIRewardsPanel.h"
#include "UI/UIMainService.h"

#include "engine/core/Log.h"

namespace Core::RunEnds {

template <class TWindow>
void LevelEndWindowService::ShowWindow(int currentCompletedBattle) {
    if (_uiMainService.IsOpen<TWindow>()) return;
    auto& window = _uiMainService.Get<TWindow>();
    Fill(window, currentCompletedBattle);
    window.Show();
}

// The template's body lives in this file, so a window type needs an explicit instantiation here
// before callers in other files can link to it.
template void LevelEndWindowService::ShowWindow<UIWinGame>(int);
template void LevelEndWindowService::ShowWindow<UILoseGame>(int);

void LevelEndWindowService::Fill(UIEndGameWindow& window, int currentCompletedBattle) {
    const auto& rewardsConfig = _assetProvider.Settings().RewardsConfig;
    std::unique_ptr<Rewards::RewardWindowShowLogic> logic;
    if (auto* panel = window.RewardsPanel()) {
        if (rewardsConfig && rewardsConfig->EndBattleRewardsLogicData) {
            logic = rewardsConfig->EndBattleRewardsLogicData->CreateLogic(*panel, _coroutineRunner);
        } else {
            // Without a rewards config, or without logic data in it, the panel still gets the
            // instant logic; logic stays null when the window has no panel.
            logic = Rewards::InstantRewardShowLogicData().CreateLogic(*panel, _coroutineRunner);
        }
    }
    window.Init([this] { OnLeaveLevelButtonClicked(); }, [this] { _currentPerksWindowService.ShowWindow(); }, std::move(logic),
                rewardsConfig.Get(), &_rewardHintService);
    // The chapter shown is the level index plus one, so index 0 reads as chapter 1.
    window.SetContent(_levelService.LevelIndex() + 1, currentCompletedBattle, _levelService.GetLevelState().MaxCompletedBattles,
                      _levelInventoryRewardService.GetInventoryRewards());
}

void LevelEndWindowService::OnLeaveLevelButtonClicked() {
    const auto& lobby = _assetProvider.Settings().LobbyMapConfig;
    if (!lobby) {
        engine::core::Log::Error("The run cannot return to the lobby: the settings name no lobby map");
        return;
    }
    static_cast<void>(_mapService.LoadScene(*lobby, true));
}

} // namespace Core::RunEnds
