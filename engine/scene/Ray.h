#pragma once
#include <glm/glm.hpp>

namespace engine::scene {

// A half line from Origin along Direction (unit length when made by a camera).
struct Ray {
    glm::vec3 Origin{0.0F};
    glm::vec3 Direction{0.0F, 0.0F, 1.0F};

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine::scene
