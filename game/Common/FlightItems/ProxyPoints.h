#pragma once
#include "Common/FlightItems/Point.h"

#include <glm/vec3.hpp>

namespace engine::scene {
class Camera;
}

namespace Common::FlightItems {

struct ProxyPoints {
    // The point in screen pixels (z the distance from the camera for a world point); a world point
    // without a camera is taken as it is.
    [[nodiscard]] static glm::vec3 GetScreenPosition(const Point& point, const engine::scene::Camera* camera);
};

} // namespace Common::FlightItems
