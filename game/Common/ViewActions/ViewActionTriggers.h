#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Button;
}
namespace Lobbies::Navigations {
class NavigationPanel;
}

namespace Common::ViewActions {

// What a trigger reports when it fires; the triggers send none.
class TriggerInfo {};

// An interface event a view action reacts to, chosen by the scene's author.
class Trigger {
public:
    virtual ~Trigger() = default;

    // Starts and stops listening to the event; both do nothing when the event's source is missing.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // Raised each time the event happens, with no info.
    engine::core::Signal<const TriggerInfo*> OnTrigger;

protected:
    Trigger() = default;
};

// Fires on every click of a button.
class ButtonTrigger final : public Trigger {
public:
    explicit ButtonTrigger(engine::ui::Button* button = nullptr);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    engine::scene::Handle<engine::ui::Button> _button;
    engine::core::ScopedConnection _clicked;
};

// Fires each time the lobby shows a panel.
class NavigationPanelAppearanceTrigger final : public Trigger {
public:
    explicit NavigationPanelAppearanceTrigger(Lobbies::Navigations::NavigationPanel* panel = nullptr);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    engine::scene::Handle<Lobbies::Navigations::NavigationPanel> _panel;
    engine::core::ScopedConnection _shown;
};

} // namespace Common::ViewActions
