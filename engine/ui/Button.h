#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine::ui {

// Something the player presses. A button is hit by the pointer over its own rectangle even without
// a graphic. Click handlers are runtime only: a copy made from a template starts without any.
class Button final : public scene::Component {
public:
    Button() = default;
    Button(const Button& other) : scene::Component(other), _interactable(other._interactable) {}
    Button& operator=(const Button&) = delete;

    // Raised by each click, handlers in the order they connected.
    core::Signal<> OnClick;

    [[nodiscard]] bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself and by its canvas groups, enabled and active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const;

    // Raises OnClick (handlers connected during the click run from the next one); a button that is
    // not interactable does nothing. Returns whether it clicked.
    bool Click();

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Button>(*this); }

private:
    bool _interactable = true;
};

} // namespace engine::ui
