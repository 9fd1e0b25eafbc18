#pragma once
#include <glm/glm.hpp>

namespace engine::scene {

// The points p with dot(Normal, p) + Distance == 0; positive distances lie on the normal's side.
struct Plane {
    glm::vec3 Normal{0.0F, 1.0F, 0.0F};
    float Distance = 0;

    [[nodiscard]] float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(Normal, point) + Distance; }
    [[nodiscard]] bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0; }
};

} // namespace engine::scene
