/*
 * A confirmation window whose button runs a stored callback. The callback is read at the click, so
 * Init may come after Setup; without a callback the click does nothing.
 */
#include "Core/Levels/UI/LeaveLevelConfirmationWindow.h"

#include <utility>

namespace Core::Levels::UI {

void LeaveLevelConfirmationWindow::Setup(engine::ui::Button* backToLobbyButton) {
    _backToLobbyButton = engine::scene::Handle(backToLobbyButton);
    if (backToLobbyButton == nullptr) return;
    _backToLobbyClick = backToLobbyButton->OnClick.Connect([this] {
        // A copy: leaving unloads the scene with this window.
        if (auto callback = _onBackToLobbyButtonClicked) callback();
    });
}

void LeaveLevelConfirmationWindow::Init(std::function<void()> onBackToLobbyButtonClicked) {
    _onBackToLobbyButtonClicked = std::move(onBackToLobbyButtonClicked);
}

} // namespace Core::Levels::UI
