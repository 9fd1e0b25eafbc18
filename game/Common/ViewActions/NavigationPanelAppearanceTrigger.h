/*
 * Declares a trigger that listens to one navigation panel and remembers its subscription id so
 * that it can stop listening.
 */
#pragma once
#include "Common/ViewActions/Trigger.h"

#include "engine/scene/Handle.h"

namespace Lobbies::Navigations {
class NavigationPanel;
}

namespace Common::ViewActions {

// Fires each time the lobby shows a panel.
class NavigationPanelAppearanceTrigger final : public Trigger {
public:
    explicit NavigationPanelAppearanceTrigger(Lobbies::Navigations::NavigationPanel* panel = nullptr);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    engine::scene::Handle<Lobbies::Navigations::NavigationPanel> _panel;
    // Zero means not subscribed; Subscribe does nothing while it is nonzero.
    int _subscription = 0;
};

} // namespace Common::ViewActions
