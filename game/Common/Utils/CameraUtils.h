#pragma once
#include "engine/scene/Camera.h"

#include <glm/vec3.hpp>

namespace Common::Utils {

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

} // namespace Common::Utils
