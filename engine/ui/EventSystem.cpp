#include "engine/ui/EventSystem.h"

#include "engine/ui/PointerPressHandler.h"

namespace engine::ui {

Button* EventSystem::PointerDown(const glm::vec2& screenPoint) {
    Button* button = _raycaster.GetButtonAt(screenPoint);
    _pressed = button != nullptr && button->IsInteractable() ? scene::Handle<Button>(button) : scene::Handle<Button>();
    // The press goes out after the button is held, so a handler may change the interface freely.
    if (auto* handler = PointerPressHandler::FindAt(_raycaster, screenPoint)) handler->OnPress.Emit();
    return _pressed.Get();
}

Button* EventSystem::PointerUp(const glm::vec2& screenPoint) {
    Button* pressed = _pressed.Get();
    _pressed.Reset();
    if (pressed == nullptr || _raycaster.GetButtonAt(screenPoint) != pressed) return nullptr;
    return pressed->Click() ? pressed : nullptr;
}

} // namespace engine::ui
