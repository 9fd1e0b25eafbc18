/*
 * Relays button clicks and panel showings to OnTrigger, each trigger keeping one scoped connection
 * to its source.
 */
#include "Common/ViewActions/ViewActionTriggers.h"

#include "Lobbies/Navigations/NavigationPanel.h"

#include "engine/ui/Button.h"

namespace Common::ViewActions {

ButtonTrigger::ButtonTrigger(engine::ui::Button* button) : _button(button) {}

void ButtonTrigger::Subscribe() {
    auto* button = _button.Get();
    // Connecting again while connected would be redundant, so repeated calls keep the first
    // connection.
    if (button == nullptr || _clicked.Connected()) return;
    _clicked = button->OnClick.Connect([this] { OnTrigger.Emit(nullptr); });
}

// Ends the link to the button; listeners attached to OnTrigger stay connected.
void ButtonTrigger::Unsubscribe() { _clicked.Disconnect(); }

NavigationPanelAppearanceTrigger::NavigationPanelAppearanceTrigger(Lobbies::Navigations::NavigationPanel* panel)
    : _panel(panel) {}

void NavigationPanelAppearanceTrigger::Subscribe() {
    auto* panel = _panel.Get();
    if (panel == nullptr || _shown.Connected()) return;
    // The callback captures this, so the connection is a member and is tied to the trigger's
    // lifetime.
    _shown = panel->OnShown.Connect([this] { OnTrigger.Emit(nullptr); });
}

void NavigationPanelAppearanceTrigger::Unsubscribe() { _shown.Disconnect(); }

} // namespace Common::ViewActions
