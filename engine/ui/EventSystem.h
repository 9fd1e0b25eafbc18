#pragma once
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Turns presses and releases into clicks: a button clicks when the pointer goes down and comes up
// over the same interactable button. A press also reaches the press handler under the pointer at
// once. The touch input feeds it; one pointer.
class EventSystem {
public:
    explicit EventSystem(const scene::SceneManager& scenes) : _raycaster(scenes) {}

    [[nodiscard]] bool IsPointerOverUI(const glm::vec2& screenPoint) const { return _raycaster.IsPointerOverUI(screenPoint); }
    [[nodiscard]] const UiRaycaster& GetRaycaster() const { return _raycaster; }

    // Raises the press handler under the point, if any; returns the button pressed, if any.
    Button* PointerDown(const glm::vec2& screenPoint);
    // Returns the button that clicked, if any; always ends the press.
    Button* PointerUp(const glm::vec2& screenPoint);
    // Ends a press without a click (the touch was cancelled).
    void Cancel() { _pressed.Reset(); }
    [[nodiscard]] Button* GetPressed() const { return _pressed.Get(); }

private:
    UiRaycaster _raycaster;
    scene::Handle<Button> _pressed;
};

} // namespace engine::ui
