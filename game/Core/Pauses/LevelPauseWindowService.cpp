/*
 * Opens and closes the pause window, starting the pause when it shows and stopping it when it is
 * resumed.
 */
#include "Core/Pauses/LevelPauseWindowService.h"

#include "Core/Pauses/UI/LevelPauseWindow.h"

namespace Core::Pauses {

void LevelPauseWindowService::ShowWindow() {
    if (_uiMainService.IsOpen<UI::LevelPauseWindow>()) return;
    auto& window = _uiMainService.Get<UI::LevelPauseWindow>();
    // Both callbacks capture this service, so it must outlive the window's clicks.
    window.Init([this] { OnExitButtonClicked(); }, [this] { OnBackToLobbyButtonClicked(); });
    window.Show();
    _pauseService.StartPause(PauseKey);
}

void LevelPauseWindowService::OnExitButtonClicked() {
    UI::LevelPauseWindow* window = nullptr;
    if (!_uiMainService.TryGetOpen(window)) return;
    window->Hide();
    _pauseService.StopPause(PauseKey);
}

// Neither hides the pause window nor stops the pause here.
void LevelPauseWindowService::OnBackToLobbyButtonClicked() { _leaveLevelConfirmationWindowService.ShowWindow(); }

} // namespace Core::Pauses
