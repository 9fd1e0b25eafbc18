#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace Common::Ecs::DrawGizmos {

// One-shot debug shapes, each on its own request entity, drawn at the next gizmo pass.
struct DrawBoxGizmosRequest {
    glm::vec3 Center{0.0F};
    glm::vec3 Size{1.0F};
};

struct DrawSphereGizmosRequest {
    glm::vec3 Center{0.0F};
    float Radius = 0.5F;
};

// The placement points of an object: a ball on each point, a drop line below it, and lines
// joining the points of one grid row or column.
struct DrawPlaceableObjectInModeGizmosRequest {
    std::vector<glm::vec3> Points;
    float PointRadius = 0.1F;
    float DownLineDistance = 1;
};

} // namespace Common::Ecs::DrawGizmos
