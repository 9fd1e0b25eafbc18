/*
 * Carries a click to the pause window through a flag: the button's handler sets it, and a tick
 * clears it and asks for the window, so several clicks between two ticks count as one.
 */
#include "Core/Pauses/OpenLevelPauseWindowButton.h"

namespace Core::Pauses {

void OpenLevelPauseWindowButton::Setup(engine::ui::Button* button) {
    _button = engine::scene::Handle(button);
    if (button != nullptr) _clicked = button->OnClick.Connect([this] { WasButtonClicked = true; });
}

void OpenLevelPauseWindowButtonService::Tick() {
    IOpenLevelPauseWindowButtonHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    OpenLevelPauseWindowButton* button = holder->GetOpenLevelPauseWindowButton();
    if (button == nullptr || !button->WasButtonClicked) return;
    button->WasButtonClicked = false;
    _levelPauseWindowService.ShowWindow();
}

} // namespace Core::Pauses
