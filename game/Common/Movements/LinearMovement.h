#pragma once
#include <glm/vec3.hpp>

namespace Common::Movements {

// A running straight move of the entity's scene object, in world space, over MaxTime seconds.
struct LinearMovement {
    glm::vec3 StartPosition{0.0F};
    glm::vec3 EndPosition{0.0F};
    float CurrentTime = 0;
    float MaxTime = 0;
};

} // namespace Common::Movements
