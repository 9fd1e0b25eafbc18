#pragma once
#include "engine/scene/Transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Common::Utils {

struct TransformUtils {
    // (x, z) of the world position: the object's place on the ground.
    [[nodiscard]] static glm::vec2 PositionXZ(const engine::scene::Transform& transform) {
        const glm::vec3 position = transform.GetPosition();
        return {position.x, position.z};
    }
};

} // namespace Common::Utils
