#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

// Something the player presses. A button is hit by the pointer over its own rectangle even without
// a graphic. Listeners are runtime only: a copy made from a template starts without any.
class Button final : public scene::Component {
public:
    using Listener = std::function<void()>;

    Button() = default;
    Button(const Button& other) : scene::Component(other), _interactable(other._interactable) {}
    Button& operator=(const Button&) = delete;

    // Returns the id that removes it; listeners run in the order added.
    int AddListener(Listener listener);
    // Unknown ids are ignored; safe from inside a click.
    void RemoveListener(int id);
    void RemoveAllListeners() { _listeners.clear(); }
    [[nodiscard]] size_t GetListenerCount() const { return _listeners.size(); }

    [[nodiscard]] bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself and by its canvas groups, enabled and active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const;

    // Runs the listeners (those added during the click run from the next one); a button that is not
    // interactable does nothing. Returns whether it clicked.
    bool Click();

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Button>(*this); }

private:
    bool _interactable = true;
    int _nextId = 1;
    std::vector<std::pair<int, Listener>> _listeners;
};

} // namespace engine::ui
