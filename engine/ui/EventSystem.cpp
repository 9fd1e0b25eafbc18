#include "engine/ui/EventSystem.h"

namespace engine::ui {

Button* EventSystem::PointerDown(const glm::vec2& screenPoint) {
    Button* button = _raycaster.GetButtonAt(screenPoint);
    _pressed = button != nullptr && button->IsInteractable() ? scene::Handle<Button>(button) : scene::Handle<Button>();
    return _pressed.Get();
}

Button* EventSystem::PointerUp(const glm::vec2& screenPoint) {
    Button* pressed = _pressed.Get();
    _pressed.Reset();
    if (pressed == nullptr || _raycaster.GetButtonAt(screenPoint) != pressed) return nullptr;
    return pressed->Click() ? pressed : nullptr;
}

} // namespace engine::ui
