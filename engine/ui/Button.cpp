#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui {

int Button::AddListener(Listener listener) {
    const int id = _nextId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Button::IsInteractable() const {
    return _interactable && HasObject() && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A snapshot: listeners may add or remove listeners, or destroy the button's object.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(_listeners.begin(), _listeners.end(), [id = id](const auto& e) { return e.first == id; });
        if (stillThere && listener) listener();
    }
    return true;
}

} // namespace engine::ui
