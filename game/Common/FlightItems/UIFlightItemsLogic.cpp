/*
 * Gives derived flights their common parts: the icons and their removal, both ends converted to
 * screen points on request, a clamped share of the elapsed time and the end callback.
 */
#include "Common/FlightItems/UIFlightItemsLogic.h"

#include "Common/FlightItems/ProxyPoints.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Common::FlightItems {

UIFlightItemsLogic::UIFlightItemsLogic(engine::scene::Camera* camera, FlightItems items, Point from, Point to)
    : _items(std::move(items)), _camera(camera), _from(std::move(from)), _to(std::move(to)) {}

void UIFlightItemsLogic::Destroy() {
    for (const auto& item : _items) {
        if (auto* icon = item.Get()) icon->GetObject().Destroy();
    }
    // Emptied so that a second call finds no icons to destroy.
    _items.clear();
}

glm::vec3 UIFlightItemsLogic::GetFromPosition() const { return ProxyPoints::GetScreenPosition(_from, _camera.Get()); }

glm::vec3 UIFlightItemsLogic::GetToPosition() const { return ProxyPoints::GetScreenPosition(_to, _camera.Get()); }

float UIFlightItemsLogic::Progress(float time, float duration) {
    // Written as a negation so that a NaN duration also gives 1; a zero never reaches the
    // division.
    if (!(duration > 0)) return 1;
    return std::clamp(time / duration, 0.0F, 1.0F);
}

void UIFlightItemsLogic::CallOnEnd() const {
    if (!_onEnd) return;
    // A copy: the callback may start a new flight or replace this one's callback.
    const Callback onEnd = _onEnd;
    onEnd();
}

} // namespace Common::FlightItems
