/*
 * Answers ray and overlap queries on world-space spheres and boxes, and keeps no state between
 * calls. RaycastShape and ContactShapes look at which shape each variant holds and pass it to the
 * matching routine. Box work is mostly done in the box's own frame, where its faces line up with
 * the axes, and results are turned back to world space. The distances are only right when ray
 * directions and box axes have unit length.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

constexpr float Epsilon = 1e-6F;

// Flips a contact seen from the other side.
ShapeContact Reversed(ShapeContact contact) {
    contact.Normal = -contact.Normal;
    return contact;
}

} // namespace

std::optional<RayShapeHit> RaycastSphere(const scene::Ray& ray, const Sphere& sphere, float maxDistance) {
    const glm::vec3 m = ray.Origin - sphere.Center;
    // With a unit direction, the hit distance t solves t*t + 2*b*t + c = 0. From 5 units away,
    // straight at a sphere of radius 1: c = 24, b = -5, the discriminant is 1 and t = 4.
    const float c = glm::dot(m, m) - sphere.Radius * sphere.Radius;
    // Zero or less means the origin is on or inside the sphere, which counts as no hit.
    if (c <= 0) return std::nullopt;
    const float b = glm::dot(m, ray.Direction);
    const float discriminant = b * b - c;
    // From outside, a positive b means the ray points away from the centre; a negative
    // discriminant means its line passes the sphere by.
    if (b > 0 || discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0 || t > maxDistance) return std::nullopt;
    return RayShapeHit{t, glm::normalize(ray.GetPoint(t) - sphere.Center)};
}

std::optional<RayShapeHit> RaycastBox(const scene::Ray& ray, const Box& box, float maxDistance) {
    // The axes are orthonormal, so the transpose is the inverse rotation.
    const glm::mat3 toLocal = glm::transpose(box.Axes);
    const glm::vec3 origin = toLocal * (ray.Origin - box.Center);
    const glm::vec3 direction = toLocal * ray.Direction;
    const glm::vec3& h = box.HalfExtents;
    // The comparison is strict, so a ray that starts on a face and heads inward still hits, at
    // distance 0.
    if (std::abs(origin.x) < h.x && std::abs(origin.y) < h.y && std::abs(origin.z) < h.z) return std::nullopt;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by almost zero.
        if (std::abs(direction[i]) < Epsilon) {
            if (std::abs(origin[i]) > h[i]) return std::nullopt;
            continue;
        }
        // Distances to the two face planes of this axis: half extent 1, origin -3 and direction +1
        // give near 2 and far 4.
        float near = (-h[i] - origin[i]) / direction[i];
        float far = (h[i] - origin[i]) / direction[i];
        // Entering through the -h face when moving along +axis.
        float faceSide = -1;
        if (near > far) {
            std::swap(near, far);
            faceSide = 1;
        }
        // The ray is in the box only once it is between all three pairs of faces, so the latest
        // entry gives the distance and the face hit.
        if (near > enter) {
            enter = near;
            axis = i;
            side = faceSide;
        }
        leave = std::min(leave, far);
        // It left one pair of faces before entering another, so it misses the box.
        if (enter > leave) return std::nullopt;
    }
    // The axis stays -1 when every direction component was near zero; a negative entry means the
    // box was entered behind the origin.
    if (axis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
    glm::vec3 normal(0.0F);
    normal[axis] = side;
    return RayShapeHit{enter, box.Axes * normal};
}

std::optional<RayShapeHit> RaycastShape(const scene::Ray& ray, const Shape& shape, float maxDistance) {
    if (const auto* box = std::get_if<Box>(&shape)) return RaycastBox(ray, *box, maxDistance);
    return RaycastSphere(ray, std::get<Sphere>(shape), maxDistance);
}

glm::vec3 ClosestPointOnBox(const Box& box, const glm::vec3& point) {
    const glm::vec3 local = glm::transpose(box.Axes) * (point - box.Center);
    const glm::vec3 clamped = glm::clamp(local, -box.HalfExtents, box.HalfExtents);
    return box.Center + box.Axes * clamped;
}

Sphere BoundingSphere(const Shape& shape) {
    // Half the diagonal reaches the corners: half extents 1, 2, 2 give radius 3.
    if (const auto* box = std::get_if<Box>(&shape)) return {box->Center, glm::length(box->HalfExtents)};
    return std::get<Sphere>(shape);
}

std::optional<ShapeContact> ContactSphereSphere(const Sphere& a, const Sphere& b) {
    const glm::vec3 between = b.Center - a.Center;
    const float distance = glm::length(between);
    const float separation = distance - a.Radius - b.Radius;
    if (separation >= 0) return std::nullopt;
    // Concentric spheres have no direction of their own; up is as good as any.
    const glm::vec3 normal = distance > Epsilon ? between / distance : glm::vec3(0, 1, 0);
    // The point lies midway through the overlap: radii 1 and 1 with centres 1.5 apart give
    // separation -0.5 and a point 0.75 from a's centre.
    return ShapeContact{a.Center + normal * (a.Radius + separation * 0.5F), normal, separation};
}

std::optional<ShapeContact> ContactSphereBox(const Sphere& a, const Box& b) {
    const glm::vec3 closest = ClosestPointOnBox(b, a.Center);
    const glm::vec3 toBox = closest - a.Center;
    const float distance = glm::length(toBox);
    if (distance > Epsilon) {
        const float separation = distance - a.Radius;
        if (separation >= 0) return std::nullopt;
        return ShapeContact{closest, toBox / distance, separation};
    }
    // The centre is inside the box: leave through the nearest face.
    const glm::vec3 local = glm::transpose(b.Axes) * (a.Center - b.Center);
    int axis = 0;
    float depth = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // How far the centre is from the nearer face on this axis; the smallest of the three is
        // the shortest way out.
        const float faceDepth = b.HalfExtents[i] - std::abs(local[i]);
        if (faceDepth < depth) {
            depth = faceDepth;
            axis = i;
        }
    }
    glm::vec3 outward(0.0F);
    outward[axis] = local[axis] < 0 ? -1.0F : 1.0F;
    const glm::vec3 worldOut = b.Axes * outward;
    // The normal points into the box because it runs from sphere to box. To separate, the sphere
    // must cover the depth plus its own radius: radius 1 at depth 0.5 gives -1.5.
    return ShapeContact{a.Center + worldOut * depth, -worldOut, -(depth + a.Radius)};
}

// Separating axis test: the boxes are apart if their projections on some axis don't overlap.
// Otherwise the axis of least overlap gives the normal and the depth.
std::optional<ShapeContact> ContactBoxBox(const Box& a, const Box& b) {
    const glm::vec3 between = b.Center - a.Center;
    float bestOverlap = std::numeric_limits<float>::infinity();
    glm::vec3 bestAxis(0, 1, 0);
    // Face axes win near ties with edge axes, which keeps resting boxes' normals on their faces.
    auto test = [&](glm::vec3 axis, float preference) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near zero, which gives no direction to test, so the
        // axis is passed over as not separating.
        if (length < 1e-4F) return true;
        axis /= length;
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += a.HalfExtents[i] * std::abs(glm::dot(a.Axes[i], axis));
            reach += b.HalfExtents[i] * std::abs(glm::dot(b.Axes[i], axis));
        }
        const float along = glm::dot(between, axis);
        // Reach is the sum of both boxes' half lengths along the axis. Two cubes of half extent 1
        // set 1.5 apart on x have reach 2 and overlap 0.5.
        const float overlap = reach - std::abs(along);
        if (overlap <= 0) return false;
        // The factor only biases the choice, and the true overlap is stored. At 1.05, an edge
        // overlap of 0.50 counts as 0.525 and loses to a face overlap of 0.51.
        if (overlap * preference < bestOverlap) {
            bestOverlap = overlap;
            // Flipped where needed so that the normal points from a toward b.
            bestAxis = along < 0 ? -axis : axis;
        }
        return true;
    };
    // Boxes turned alike share their face axes, so the second set would repeat the first to the
    // last bit. Unturned ones (most of a board) have edge axes that are zero or exactly a face
    // axis, which can neither separate them nor win over that face: only the faces need testing.
    const bool sameAxes = a.Axes == b.Axes;
    for (int i = 0; i < 3; ++i) {
        if (!test(a.Axes[i], 1.0F) || (!sameAxes && !test(b.Axes[i], 1.0F))) return std::nullopt;
    }
    if (!(sameAxes && a.Axes == glm::mat3(1.0F))) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (!test(glm::cross(a.Axes[i], b.Axes[j]), 1.05F)) return std::nullopt;
            }
        }
    }
    // Midway between each box's closest point to the other's centre: for the cubes 1.5 apart, 1
    // and 0.5 average to 0.75.
    const glm::vec3 point = (ClosestPointOnBox(a, b.Center) + ClosestPointOnBox(b, a.Center)) * 0.5F;
    return ShapeContact{point, bestAxis, -bestOverlap};
}

std::optional<ShapeContact> ContactShapes(const Shape& a, const Shape& b) {
    const auto* boxA = std::get_if<Box>(&a);
    const auto* boxB = std::get_if<Box>(&b);
    if (boxA != nullptr && boxB != nullptr) return ContactBoxBox(*boxA, *boxB);
    if (boxA == nullptr && boxB == nullptr) return ContactSphereSphere(std::get<Sphere>(a), std::get<Sphere>(b));
    if (boxB != nullptr) return ContactSphereBox(std::get<Sphere>(a), *boxB);
    // The sphere has to go first, so the normal comes out from b to a and is turned round before
    // returning.
    auto contact = ContactSphereBox(std::get<Sphere>(b), *boxA);
    if (!contact) return std::nullopt;
    return Reversed(*contact);
}

} // namespace engine::physics
