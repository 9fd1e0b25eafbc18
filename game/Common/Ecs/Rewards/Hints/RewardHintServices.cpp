/*
 * Passes a reward's hint, when it has one, to the pop-up, which gets its content before it is
 * shown.
 */
#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"

#include "Common/Ecs/Rewards/Hints/RewardHintPanel.h"
#include "UI/UIMainService.h"

namespace Common::Ecs::Rewards::Hints::UI {

void RewardHintPanelService::Show(const RewardHintData* hintData, glm::vec2 position) {
    if (hintData == nullptr) return;
    const RewardHintPanel* prefab = nullptr;
    // The prefab is fetched only to learn that it exists; with neither an open panel nor a prefab,
    // nothing is shown.
    if (!_uiMainService.IsOpen<RewardHintPanel>() && !_uiMainService.TryGetPrefab(prefab)) return;
    auto& panel = _uiMainService.Get<RewardHintPanel>();
    panel.SetContent(*hintData, position);
    panel.Show();
}

void RewardHintService::ShowHint(const ::Rewards::RewardViewData& data, glm::vec2 position) {
    if (data.HintData) _rewardHintPanelService.Show(&*data.HintData, position);
}

} // namespace Common::Ecs::Rewards::Hints::UI
