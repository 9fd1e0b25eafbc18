/*
 * Decides when the end-board button and the tutorial hands are visible. Each pass, the system
 * finds the button through the open window, initialises it once, compares its visibility with the
 * board's state, and acts only when that changes. The time stamped on appearance feeds the delay
 * test that the battle button systems also use for their hands.
 */
#include "Core/UI/Systems/UIButtonSystems.h"

#include "Common/Times/TimeManager.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Utils/Helper.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"

namespace Core::UI::Systems {

using Common::Times::TimeManager;

bool ShowsTutorialView(bool wasFirstClicked, std::optional<std::int64_t> showButtonLastTime, float delay) {
    if (!wasFirstClicked) return true;
    // The comparison is strict: with a delay of 5, a passed time of exactly 5 still keeps the hand
    // hidden. Without a stamp the answer is false.
    return showButtonLastTime.has_value() && TimeManager::GetPassedTimeInSeconds(*showButtonLastTime) > delay;
}

float TutorialViewDelay(Infrastructure::AssetProvider& assetProvider) {
    const auto& settings = assetProvider.Settings().TutorialSettings;
    return settings ? settings->ShowAutoBattleButtonTutorialViewDelay
                    : Common::Tutorials::TutorialSettings{}.ShowAutoBattleButtonTutorialViewDelay;
}

bool UIEndQuadrelButtonSystem::IsBoardDone() {
    // An empty board counts as done only while the run is in the board state.
    if (_machine->GetEntitiesCount() == 0) return false;
    if (_figures->GetEntitiesCount() > 0) return false;
    if (_activeLineCollectors->GetEntitiesCount() > 0) return false;
    const auto& block = _assetProvider.Settings().BlockConfig;
    // One block left is enough to keep the board open; without a block config there is nothing to
    // place, so the board counts as done.
    return !block || !_inventoryService.HasEnough(block->Id, 1);
}

void UIEndQuadrelButtonSystem::Run(engine::ecs::Systems& /*systems*/) {
    IGetEndQuadrelButton* holder = nullptr;
    UIEndQuadrelButton* button = _uiMainService.TryGetOpen(holder) ? holder->GetEndQuadrelButton() : nullptr;
    if (button == nullptr) return;
    if (!button->WasInit) button->Init(_coreStateMachineService, _gameStateProvider);
    // Read before SafeSetActive below, because the old value is what reveals a change.
    const bool wasActive = button->GameObject().IsActiveSelf();
    const bool isActive = IsBoardDone();
    Common::Utils::Helper::SafeSetActive(&button->GameObject(), isActive);
    if (isActive != wasActive) {
        if (isActive) {
            _showButtonLastTime = TimeManager::Timestamp();
        } else {
            // Clearing the stamp makes the next appearance wait the full delay again.
            _showButtonLastTime.reset();
        }
        if (isActive) {
            _specialFiguresPanelService.HidePanel();
            _specialFiguresPanelService.SetAutoUpdateInventoryCounters(true);
        }
    }
    button->SetActiveTutorialView(ShowsTutorialView(UIEndQuadrelButton::Flag(_gameStateProvider.State().TutorialState),
                                                    _showButtonLastTime, TutorialViewDelay(_assetProvider)));
}

} // namespace Core::UI::Systems
