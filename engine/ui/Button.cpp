/*
 * Raises OnClick only for an interactable button; HasObject is tested before GetObject, so a
 * detached button simply refuses the click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Button::IsInteractable() const {
    return _interactable && HasObject() && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    OnClick.Emit();
    return true;
}

} // namespace engine::ui
