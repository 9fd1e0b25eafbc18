/*
 * Finds who hears a press by climbing from the topmost hit to the nearest enabled handler.
 */
#include "engine/ui/PointerPressHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {

PointerPressHandler* PointerPressHandler::FindAt(const UiRaycaster& raycaster, const glm::vec2& screenPoint) {
    const auto hits = raycaster.RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    for (const scene::SceneObject* o = hits.front(); o != nullptr; o = o->GetParent()) {
        if (auto* handler = o->GetComponent<PointerPressHandler>(); handler != nullptr && handler->IsEnabled()) {
            return handler;
        }
        // Tested after the handler, so one on the root canvas object itself still counts, while
        // nothing above that canvas does.
        const auto* canvas = o->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsRootCanvas()) break;
    }
    return nullptr;
}

} // namespace engine::ui
