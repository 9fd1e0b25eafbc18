#pragma once
#include <glm/vec3.hpp>

namespace Common::FlightItems {

struct FlightItemsHelper {
    // A unit direction in the ground plane (x, 0, z) at a uniformly drawn angle.
    [[nodiscard]] static glm::vec3 GetRandomCircleDirection();
    // A screen offset (x, y, 0) in a random direction, its length drawn from [innerRadius, outerRadius].
    [[nodiscard]] static glm::vec3 GetCircleScatterOffsetUI(float innerRadius, float outerRadius);
};

} // namespace Common::FlightItems
