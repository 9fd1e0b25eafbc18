/*
 * Opens the confirmation window unless it is already open and routes its button to the leave
 * service. The callback captures this service, which must outlive the window's use of it.
 */
#include "Core/Levels/UI/LeaveLevelConfirmationWindowService.h"

#include "Core/RunEnds/LeaveLevelService.h"

namespace Core::Levels::UI {

void LeaveLevelConfirmationWindowService::ShowWindow() {
    if (_uiMainService.IsOpen<LeaveLevelConfirmationWindow>()) return;
    auto& window = _uiMainService.Get<LeaveLevelConfirmationWindow>();
    window.Init([this] { OnBackToLobbyButtonClicked(); });
}

void LeaveLevelConfirmationWindowService::OnBackToLobbyButtonClicked() { _leaveLevelService.LeaveLevel(); }

} // namespace Core::Levels::UI
