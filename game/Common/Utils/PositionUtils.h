#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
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

// Conversions through the scene's main camera.
struct CameraUtils {
    // Screen pixels; z is the distance in front of the camera.
    [[nodiscard]] static glm::vec3 WorldToScreenPosition(const engine::scene::Camera& mainCamera,
                                                         const glm::vec3& worldPosition) {
        return mainCamera.WorldToScreenPoint(worldPosition);
    }
    // z of screenPosition is the distance in front of the camera.
    [[nodiscard]] static glm::vec3 ScreenToWorldPosition(const engine::scene::Camera& mainCamera,
                                                         const glm::vec3& screenPosition) {
        return mainCamera.ScreenToWorldPoint(screenPosition);
    }
};

struct TransformUtils {
    // (x, z) of the world position: the object's place on the ground.
    [[nodiscard]] static glm::vec2 PositionXZ(const engine::scene::Transform& transform) {
        const glm::vec3 position = transform.GetPosition();
        return {position.x, position.z};
    }
};

} // namespace Common::Utils
