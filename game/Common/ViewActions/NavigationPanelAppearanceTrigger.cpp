/*
 * Forwards a panel's shown event to the trigger's own listeners, holding at most one subscription
 * at a time.
 */
#include "Common/ViewActions/NavigationPanelAppearanceTrigger.h"

#include "Lobbies/Navigations/NavigationPanel.h"

namespace Common::ViewActions {

NavigationPanelAppearanceTrigger::NavigationPanelAppearanceTrigger(Lobbies::Navigations::NavigationPanel* panel)
    : _panel(panel) {}

void NavigationPanelAppearanceTrigger::Subscribe() {
    auto* panel = _panel.Get();
    // A nonzero id means already subscribed; a second listener would fire the trigger twice per
    // showing.
    if (panel == nullptr || _subscription != 0) return;
    _subscription = panel->OnShown.Subscribe([this] { OnTrigger.Invoke(nullptr); });
}

void NavigationPanelAppearanceTrigger::Unsubscribe() {
    if (auto* panel = _panel.Get()) panel->OnShown.Unsubscribe(_subscription);
    // Zero lets a later Subscribe register again.
    _subscription = 0;
}

} // namespace Common::ViewActions
