#pragma once
#include "Core/Levels/UI/LeaveLevelConfirmationWindow.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"

namespace Core::RunEnds {
class LeaveLevelService;
}

namespace Core::Levels::UI {

// Opens the leave confirmation over the pause window, as made (no pop-up animation).
class LeaveLevelConfirmationWindowService {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, RunEnds::LeaveLevelService>;
    LeaveLevelConfirmationWindowService(::UI::UIMainService& uiMainService, RunEnds::LeaveLevelService& leaveLevelService)
        : _uiMainService(uiMainService), _leaveLevelService(leaveLevelService) {}

    // Nothing while one is open.
    void ShowWindow();
    // The window's back-to-lobby button: leaves the run.
    void OnBackToLobbyButtonClicked();

private:
    ::UI::UIMainService& _uiMainService;
    RunEnds::LeaveLevelService& _leaveLevelService;
};

} // namespace Core::Levels::UI
