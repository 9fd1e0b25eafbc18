#pragma once
#include "engine/scene/Ray.h"

#include <glm/glm.hpp>

#include <optional>
#include <variant>

namespace engine::physics {

// The world-space shapes colliders become for a query; rays are taken to have unit directions.
struct Sphere {
    glm::vec3 Center{0.0F};
    float Radius = 0;
};

// An oriented box: the columns of Axes are its unit local axes in world space.
struct Box {
    glm::vec3 Center{0.0F};
    glm::mat3 Axes{1.0F};
    glm::vec3 HalfExtents{0.0F};
};

using Shape = std::variant<Box, Sphere>;

struct RayShapeHit {
    float Distance = 0;
    glm::vec3 Normal{0.0F};
};

// Where two shapes overlap. Normal is a unit vector from the first shape toward the second;
// Separation is negative, minus the depth of the overlap.
struct ShapeContact {
    glm::vec3 Point{0.0F};
    glm::vec3 Normal{0.0F, 1.0F, 0.0F};
    float Separation = 0;
};

// The entry of the ray into the shape within maxDistance. A ray that starts inside a shape does
// not hit it, so a query from inside an object sees past it.
[[nodiscard]] std::optional<RayShapeHit> RaycastSphere(const scene::Ray& ray, const Sphere& sphere, float maxDistance);
[[nodiscard]] std::optional<RayShapeHit> RaycastBox(const scene::Ray& ray, const Box& box, float maxDistance);
[[nodiscard]] std::optional<RayShapeHit> RaycastShape(const scene::Ray& ray, const Shape& shape, float maxDistance);

[[nodiscard]] glm::vec3 ClosestPointOnBox(const Box& box, const glm::vec3& point);
// A sphere that holds the whole shape, for a quick reject.
[[nodiscard]] Sphere BoundingSphere(const Shape& shape);

// Contacts of strictly overlapping shapes; shapes that only touch have none. The box-box point is
// an estimate inside the overlap (nothing here resolves the overlap, so it needs no more).
[[nodiscard]] std::optional<ShapeContact> ContactSphereSphere(const Sphere& a, const Sphere& b);
[[nodiscard]] std::optional<ShapeContact> ContactSphereBox(const Sphere& a, const Box& b);
[[nodiscard]] std::optional<ShapeContact> ContactBoxBox(const Box& a, const Box& b);
[[nodiscard]] std::optional<ShapeContact> ContactShapes(const Shape& a, const Shape& b);

} // namespace engine::physics
