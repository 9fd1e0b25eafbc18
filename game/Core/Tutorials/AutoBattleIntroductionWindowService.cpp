/*
 * Counts down to opening the introduction window, then moves its panel to the character's spawn
 * point on screen for as long as the window is open. Closing the window hides it and changes the
 * run's state.
 */
#include "Core/Tutorials/AutoBattleIntroductionWindowService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/AutoBattles/Units/MonoUnitBattleSlot.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Tutorials/AutoBattleIntroductionWindow.h"

#include "engine/core/Time.h"

namespace Core::Tutorials {

// A call made while a countdown is running replaces the remaining time with the new delay.
void AutoBattleIntroductionWindowService::ShowWindow(float delay) {
    _tryShowWindow = true;
    _tryShowWindowDelay = delay;
}

void AutoBattleIntroductionWindowService::Tick() {
    if (_tryShowWindow) TryShowWindow();
    PlacePanel();
}

void AutoBattleIntroductionWindowService::TryShowWindow() {
    _tryShowWindowDelay -= engine::core::Time::DeltaTime();
    // A delay of 1 with ticks of 0.4 leaves 0.6, 0.2, then -0.2, so the window opens on the third
    // tick.
    if (_tryShowWindowDelay > 0) return;
    // Cleared before the open check, so a request that finds the window already open is dropped
    // and not retried.
    _tryShowWindow = false;
    if (_uiMainService.IsOpen<AutoBattleIntroductionWindow>()) return;
    auto& window = _uiMainService.Get<AutoBattleIntroductionWindow>();
    // The close callback is set before the window is shown, so a tap always has one to run.
    window.Init([this] { OnCloseButtonClicked(); });
    window.Show();
}

void AutoBattleIntroductionWindowService::PlacePanel() {
    AutoBattleIntroductionWindow* window = nullptr;
    if (!_uiMainService.TryGetOpen(window)) return;
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* sceneData =
        shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    const auto* slot = sceneData != nullptr ? sceneData->SpawnCharacterPoint() : nullptr;
    const auto* point = slot != nullptr ? slot->SpawnPoint() : nullptr;
    const auto* camera = _cameraProvider.MainCamera();
    // With any link of the chain missing, the panel keeps its last position and the next tick
    // tries again.
    if (point == nullptr || camera == nullptr) return;
    window->SetPanelScreenPoint(Common::Utils::CameraUtils::WorldToScreenPosition(*camera, point->GetPosition()));
}

void AutoBattleIntroductionWindowService::OnCloseButtonClicked() {
    AutoBattleIntroductionWindow* window = nullptr;
    if (_uiMainService.TryGetOpen(window)) window->Hide();
    // The state change does not depend on finding the window open.
    _coreStateMachineService.ChangeState<CoreStateMachines::ShowIntroductionState, CoreStateMachines::CharacterRunState>();
}

} // namespace Core::Tutorials
