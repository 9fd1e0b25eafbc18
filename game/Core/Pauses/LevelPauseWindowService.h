#pragma once
#include "Common/Pauses/PauseService.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindowService.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"

namespace Core::Pauses {

// Opens the run's pause window and holds the game paused under its own key while it is open.
class LevelPauseWindowService final : public engine::di::IDisposable {
public:
    static constexpr const char* PauseKey = "LevelPauseWindow";

    using Deps = engine::di::Deps<::UI::UIMainService, Common::Pauses::PauseService,
                                  Levels::UI::LeaveLevelConfirmationWindowService>;
    LevelPauseWindowService(::UI::UIMainService& uiMainService, Common::Pauses::PauseService& pauseService,
                            Levels::UI::LeaveLevelConfirmationWindowService& leaveLevelConfirmationWindowService)
        : _uiMainService(uiMainService), _pauseService(pauseService),
          _leaveLevelConfirmationWindowService(leaveLevelConfirmationWindowService) {}

    // Nothing while the window is open.
    void ShowWindow();
    // A run left from the pause window must not leave its key held.
    void Dispose() override { _pauseService.StopPause(PauseKey); }

private:
    void OnExitButtonClicked();
    void OnBackToLobbyButtonClicked();

    ::UI::UIMainService& _uiMainService;
    Common::Pauses::PauseService& _pauseService;
    Levels::UI::LeaveLevelConfirmationWindowService& _leaveLevelConfirmationWindowService;
};

} // namespace Core::Pauses
