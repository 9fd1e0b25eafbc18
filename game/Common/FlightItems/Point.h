#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

namespace engine::scene {
class Camera;
}

namespace Common::FlightItems {

enum class PointSpaceType {
    World = 0,  // a world point, projected to the screen through the camera
    Screen = 1, // already in screen pixels
};

// An end of a flight of item icons: a fixed position, or a transform it follows.
class Point {
public:
    Point() = default;
    Point(const glm::vec3& position, PointSpaceType spaceType) : Position(position), SpaceType(spaceType) {}
    Point(engine::scene::Transform& dummy, PointSpaceType spaceType) : Dummy(&dummy), SpaceType(spaceType) {}

    glm::vec3 Position{0.0F};
    // When set and alive, its position is read at each use instead of Position; an interface
    // element gives its pivot's screen point.
    engine::scene::Handle<engine::scene::Transform> Dummy;
    PointSpaceType SpaceType = PointSpaceType::World;
};

struct ProxyPoints {
    // The point in screen pixels (z the distance from the camera for a world point); a world point
    // without a camera is taken as it is.
    [[nodiscard]] static glm::vec3 GetScreenPosition(const Point& point, const engine::scene::Camera* camera);
};

} // namespace Common::FlightItems
