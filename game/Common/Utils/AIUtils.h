#pragma once
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Common::Utils {

// Distance tests of the game's agents.
struct AIUtils {
    // True when the points are at most radius apart.
    [[nodiscard]] static bool IsNearTarget(const glm::vec3& first, const glm::vec3& second, float radius) {
        const glm::vec3 d = first - second;
        return glm::dot(d, d) <= radius * radius;
    }
    [[nodiscard]] static bool IsNear(const glm::vec3& first, const glm::vec3& second, float radius) {
        return IsNearTarget(first, second, radius);
    }
    [[nodiscard]] static bool IsNear(const engine::scene::Transform& first, const engine::scene::Transform& second,
                                     float radius) {
        return IsNearTarget(first.GetPosition(), second.GetPosition(), radius);
    }
};

} // namespace Common::Utils
