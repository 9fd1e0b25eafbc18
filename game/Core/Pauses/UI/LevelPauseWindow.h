#pragma once
#include "Common/Audio/AudioButton.h"
#include "Core/Perks/CurrentPerksPanel.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

#include <functional>

namespace Core::Pauses::UI {

// The run's pause pop-up: the sound switch, the run's perks, a button that resumes and one that asks
// before leaving the run. The buttons only run the callbacks the pause service gives.
class LevelPauseWindow final : public ::UI::UIComponent, public Common::Audio::IAudioButtonHolder,
                               public Perks::ICurrentPerksPanelHolder {
public:
    // The window's parts, from its template; any button and the perks panel may be absent.
    void Setup(Common::Audio::AudioButton* audioButton, engine::ui::Button* exitButton,
               engine::ui::Button* backToLobbyButton, Perks::CurrentPerksPanel* currentPerksPanel = nullptr);
    void Init(std::function<void()> onExitButtonClicked, std::function<void()> onBackToLobbyButtonClicked);

    [[nodiscard]] bool IsPopup() const override { return true; }
    [[nodiscard]] Common::Audio::AudioButton& GetAudioButton() const override { return *_audioButton.Get(); }
    [[nodiscard]] Perks::CurrentPerksPanel* GetCurrentPerksPanel() const override { return _currentPerksPanel.Get(); }

private:
    engine::scene::Handle<Common::Audio::AudioButton> _audioButton;
    engine::scene::Handle<engine::ui::Button> _exitButton;
    engine::scene::Handle<engine::ui::Button> _backToLobbyButton;
    engine::scene::Handle<Perks::CurrentPerksPanel> _currentPerksPanel;
    std::function<void()> _onExitButtonClicked;
    std::function<void()> _onBackToLobbyButtonClicked;
    // End with the window, so a click never reaches a window that is gone.
    engine::core::ScopedConnection _exitClick;
    engine::core::ScopedConnection _backToLobbyClick;
};

} // namespace Core::Pauses::UI
