/*
 * Draws random directions and turns them into screen offsets within a ring, with a fresh angle and
 * radius for each offset.
 */
#include "Common/FlightItems/FlightItemsHelper.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace Common::FlightItems {

glm::vec3 FlightItemsHelper::GetRandomCircleDirection() {
    const float angle = 2.0F * std::numbers::pi_v<float> * engine::core::Random::Value();
    const glm::vec3 direction(std::sin(angle), 0.0F, std::cos(angle));
    const float length = glm::length(direction);
    return length > 0.00001F ? direction / length : glm::vec3(0.0F);
}

glm::vec3 FlightItemsHelper::GetCircleScatterOffsetUI(float innerRadius, float outerRadius) {
    const glm::vec3 direction = GetRandomCircleDirection();
    const float radius = engine::core::Random::Range(innerRadius, outerRadius);
    // The ground plane's z becomes the screen's y: angle 0 gives the direction (0, 0, 1), so a
    // radius of 150 yields (0, 150, 0).
    return {direction.x * radius, direction.z * radius, 0.0F};
}

} // namespace Common::FlightItems
