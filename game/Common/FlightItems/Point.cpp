/*
 * Turns an end of a flight into a screen point: it takes a followed transform's position or the
 * fixed one, and projects it only when it is a world point and there is a camera.
 */
#include "Common/FlightItems/Point.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Common::FlightItems {

namespace {

glm::vec3 PositionOf(const engine::scene::Transform& dummy) {
    // An interface element is placed by its rectangle, not by its transform.
    if (const auto* rect = dummy.GetObject().GetComponent<engine::ui::RectTransform>()) {
        return glm::vec3(rect->GetPosition(), 0);
    }
    return dummy.GetPosition();
}

} // namespace

glm::vec3 ProxyPoints::GetScreenPosition(const Point& point, const engine::scene::Camera* camera) {
    const engine::scene::Transform* dummy = point.Dummy.Get();
    const glm::vec3 p = dummy != nullptr ? PositionOf(*dummy) : point.Position;
    // A screen point must skip the projection, as its numbers are pixels already.
    if (point.SpaceType == PointSpaceType::Screen || camera == nullptr) return p;
    return camera->WorldToScreenPoint(p);
}

} // namespace Common::FlightItems
