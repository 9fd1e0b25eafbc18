#pragma once
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

#include <functional>

namespace Core::Levels::UI {

// Asks before a run is left from the pause window; its button runs the callback it was given.
class LeaveLevelConfirmationWindow final : public ::UI::UIComponent {
public:
    // From the window's template; the button may be absent.
    void Setup(engine::ui::Button* backToLobbyButton);
    void Init(std::function<void()> onBackToLobbyButtonClicked);

    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    engine::scene::Handle<engine::ui::Button> _backToLobbyButton;
    std::function<void()> _onBackToLobbyButtonClicked;
    engine::core::ScopedConnection _backToLobbyClick;
};

} // namespace Core::Levels::UI
