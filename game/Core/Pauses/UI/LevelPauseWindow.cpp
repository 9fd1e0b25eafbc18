/*
 * Joins the window's buttons to actions supplied separately: Setup connects the clicks, and Init
 * stores what they run.
 */
#include "Core/Pauses/UI/LevelPauseWindow.h"

#include <utility>

namespace Core::Pauses::UI {

void LevelPauseWindow::Setup(Common::Audio::AudioButton* audioButton, engine::ui::Button* exitButton,
                             engine::ui::Button* backToLobbyButton, Perks::CurrentPerksPanel* currentPerksPanel) {
    // Must be present, because GetAudioButton returns a reference through this handle.
    _audioButton = engine::scene::Handle(audioButton);
    _currentPerksPanel = engine::scene::Handle(currentPerksPanel);
    _exitButton = engine::scene::Handle(exitButton);
    _backToLobbyButton = engine::scene::Handle(backToLobbyButton);
    // A callback may hide or destroy this window: run a copy.
    if (exitButton != nullptr) {
        // The callback is read at the moment of the click, so a click before Init finds it empty
        // and does nothing, and a later Init changes the action without connecting again.
        _exitClick = exitButton->OnClick.Connect([this] {
            if (auto callback = _onExitButtonClicked) callback();
        });
    }
    if (backToLobbyButton != nullptr) {
        _backToLobbyClick = backToLobbyButton->OnClick.Connect([this] {
            if (auto callback = _onBackToLobbyButtonClicked) callback();
        });
    }
}

void LevelPauseWindow::Init(std::function<void()> onExitButtonClicked, std::function<void()> onBackToLobbyButtonClicked) {
    _onExitButtonClicked = std::move(onExitButtonClicked);
    _onBackToLobbyButtonClicked = std::move(onBackToLobbyButtonClicked);
}

} // namespace Core::Pauses::UI
