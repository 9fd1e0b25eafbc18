#pragma once
#include "Core/Perks/CurrentPerksPanel.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

namespace engine::scene {
class SceneObject;
}
namespace engine::ui {
class Button;
}
namespace UI {
class UIMain;
}

namespace Core::Perks {

// The run's perks on their own, opened from the end windows.
class CurrentPerksWindow final : public ::UI::UIComponent, public ICurrentPerksPanelHolder {
public:
    void Setup(CurrentPerksPanel* panel, engine::ui::Button* closeButton);
    [[nodiscard]] CurrentPerksPanel* GetCurrentPerksPanel() const override { return _currentPerksPanel.Get(); }
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    engine::scene::Handle<CurrentPerksPanel> _currentPerksPanel;
    engine::core::ScopedConnection _close;
};

// A current-perks panel named "CurrentPerksPanel" under parent, with its cells from the host's
// "UISelectPerkCell" template and its information pop-up; for any window that lists the run's perks.
CurrentPerksPanel& BuildCurrentPerksPanel(engine::scene::SceneObject& parent, ::UI::UIMain& uiMain);
// The "CurrentPerksWindow" template; needs the perk cell template of the perk choice windows.
void RegisterCurrentPerksWindow(::UI::UIMain& uiMain);

} // namespace Core::Perks
