/*
 * Checks the shape arithmetic on its own, without scenes or components: ray hits, contacts between
 * spheres and boxes, closest points and bounding spheres. Shapes are plain values built by two
 * small helpers, and the ray and contact tests run through tables whose expected numbers can be
 * worked out by hand. An empty expected value means that no hit or contact may be found. Boxes are
 * turned only about y, so the turned cases can be followed in the x-z plane.
 */
#include "engine/physics/Geometry.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace engine::physics;
using engine::scene::Ray;

// Allows for float rounding; the expected values come from decimals such as 0.70710678 that are
// rounded themselves.
constexpr float Tolerance = 1e-4F;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

// Half extents of 0.5 give sides of length 1, and the identity matrix lines the box up with the
// world axes.
Box UnitBoxAt(glm::vec3 center, glm::vec3 half = glm::vec3(0.5F)) { return Box{center, glm::mat3(1.0F), half}; }

// The columns of the rotation matrix serve as the box's own axes in world space, so the half
// extents stay measured along the turned sides.
Box TurnedBox(glm::vec3 center, float degreesAboutY, glm::vec3 half) {
    return Box{center, glm::mat3_cast(glm::angleAxis(glm::radians(degreesAboutY), glm::vec3(0, 1, 0))), half};
}

struct RayCase {
    const char* Name;
    Shape Target;
    Ray Cast;
    float MaxDistance;
    std::optional<float> Distance; // empty: a miss
    glm::vec3 Normal{0.0F};
};

TEST(Geometry, RaysEnterShapesAtTheirNearSurface) {
    const float far = 100;
    // A hit is where the ray enters: the box at z = 5 is met at 5 - 0.5 = 4.5. A length of exactly
    // 4.5 still counts, and a ray that starts inside a shape misses it. For the sphere 0.6 off the
    // ray, the half chord is sqrt(1 - 0.36) = 0.8, so the distance is 5 - 0.8 = 4.2 and the normal
    // is (0, -0.6, -0.8).
    const std::vector<RayCase> cases{
        {"box ahead", UnitBoxAt({0, 0, 5}), {{0, 0, 0}, {0, 0, 1}}, far, 4.5F, {0, 0, -1}},
        {"box from above", UnitBoxAt({0, 0, 0}), {{0.2F, 3, 0.1F}, {0, -1, 0}}, far, 2.5F, {0, 1, 0}},
        {"box beside the ray", UnitBoxAt({2, 0, 5}), {{0, 0, 0}, {0, 0, 1}}, far, std::nullopt},
        {"box behind", UnitBoxAt({0, 0, -5}), {{0, 0, 0}, {0, 0, 1}}, far, std::nullopt},
        {"box past the length", UnitBoxAt({0, 0, 5}), {{0, 0, 0}, {0, 0, 1}}, 4.4F, std::nullopt},
        {"box just within the length", UnitBoxAt({0, 0, 5}), {{0, 0, 0}, {0, 0, 1}}, 4.5F, 4.5F, {0, 0, -1}},
        {"start inside a box", UnitBoxAt({0, 0, 0}), {{0, 0, 0.2F}, {0, 0, 1}}, far, std::nullopt},
        // A tenth right of its front edge the ray meets the face turned toward +x.
        {"box turned 45 degrees", TurnedBox({0, 0, 5}, 45, glm::vec3(0.5F)), {{0.1F, 0, 0}, {0, 0, 1}}, far,
         5 - 0.70710678F + 0.1F, glm::normalize(glm::vec3(1, 0, -1))},
        {"sphere ahead", Sphere{{0, 0, 5}, 1}, {{0, 0, 0}, {0, 0, 1}}, far, 4.0F, {0, 0, -1}},
        {"sphere grazed off centre", Sphere{{0, 0.6F, 5}, 1}, {{0, 0, 0}, {0, 0, 1}}, far, 4.2F, {0, -0.6F, -0.8F}},
        {"sphere missed", Sphere{{0, 1.1F, 5}, 1}, {{0, 0, 0}, {0, 0, 1}}, far, std::nullopt},
        {"sphere behind", Sphere{{0, 0, -5}, 1}, {{0, 0, 0}, {0, 0, 1}}, far, std::nullopt},
        {"start inside a sphere", Sphere{{0, 0, 0}, 1}, {{0, 0, 0.5F}, {0, 0, 1}}, far, std::nullopt},
    };
    for (const RayCase& c : cases) {
        const auto hit = RaycastShape(c.Cast, c.Target, c.MaxDistance);
        // Stops the test on a mismatch, so that past this point both optionals are filled or both
        // are empty.
        ASSERT_EQ(hit.has_value(), c.Distance.has_value()) << c.Name;
        if (!hit) continue;
        EXPECT_NEAR(hit->Distance, *c.Distance, Tolerance) << c.Name;
        ExpectNear(hit->Normal, c.Normal, c.Name);
    }
}

struct ContactCase {
    const char* Name;
    Shape A;
    Shape B;
    // Negative by the depth of the overlap, so -0.2 means 0.2 deep.
    std::optional<float> Separation; // empty: no contact
    glm::vec3 Normal{0.0F};
};

TEST(Geometry, OverlapsGiveDepthAndANormalFromFirstToSecond) {
    // The normal follows the axis of least overlap and flips when the arguments are swapped.
    // Shapes that merely touch have no contact. The sphere centred at 0.4 inside the box is 0.1
    // from the face at 0.5, so its depth is 0.1 + 0.25 = 0.35. The sphere near the corner is
    // sqrt(0.75) = 0.866 away, more than its radius of 0.8. For the boxes turned alike, the reach
    // along the shared axis is 0.5 + 0.5 = 1, less the offset of 0.919, which leaves a depth of
    // 0.081.
    const std::vector<ContactCase> cases{
        {"spheres overlap", Sphere{{0, 0, 0}, 1}, Sphere{{1.5F, 0, 0}, 1}, -0.5F, {1, 0, 0}},
        {"spheres touch only", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, std::nullopt},
        {"spheres apart", Sphere{{0, 0, 0}, 1}, Sphere{{0, 3, 0}, 1}, std::nullopt},
        {"sphere on a box face", Sphere{{0, 0.8F, 0}, 0.5F}, UnitBoxAt({0, 0, 0}), -0.2F, {0, -1, 0}},
        {"box under a sphere", UnitBoxAt({0, 0, 0}), Sphere{{0, 0.8F, 0}, 0.5F}, -0.2F, {0, 1, 0}},
        {"sphere off a box corner", Sphere{{1, 1, 1}, 0.8F}, UnitBoxAt({0, 0, 0}), std::nullopt},
        {"sphere centre inside a box", Sphere{{0.4F, 0, 0}, 0.25F}, UnitBoxAt({0, 0, 0}), -0.35F, {-1, 0, 0}},
        {"boxes overlap on x", UnitBoxAt({0, 0, 0}), UnitBoxAt({0.8F, 0.1F, 0}), -0.2F, {1, 0, 0}},
        {"boxes overlap on -y", UnitBoxAt({0, 0, 0}), UnitBoxAt({0.1F, -0.9F, 0}), -0.1F, {0, -1, 0}},
        {"boxes share a face only", UnitBoxAt({0, 0, 0}), UnitBoxAt({1, 0, 0}), std::nullopt},
        // Its corner reaches 0.707 toward the first box, which stops at 0.5 from the gap at 1.1.
        {"turned box clear of a box", UnitBoxAt({0, 0, 0}), TurnedBox({1.3F, 0, 0}, 45, glm::vec3(0.5F)), std::nullopt},
        {"turned box corner in a box", UnitBoxAt({0, 0, 0}), TurnedBox({1.1F, 0, 0}, 45, glm::vec3(0.5F)),
         -(0.5F + 0.70710678F - 1.1F), {1, 0, 0}},
        {"unturned boxes of two sizes overlap on z", UnitBoxAt({0, 0, 0}, {2, 0.5F, 0.5F}), UnitBoxAt({1, 0.2F, 0.9F}),
         -0.1F, {0, 0, 1}},
        // Turned alike: 1.2 and 0.1 along the world axes reach 0.919 along one turned face axis.
        {"boxes turned alike overlap across a turned face", TurnedBox({0, 0, 0}, 45, glm::vec3(0.5F)),
         TurnedBox({1.2F, 0, 0.1F}, 45, glm::vec3(0.5F)), -(1.0F - 1.3F * 0.70710678F), {0.70710678F, 0, 0.70710678F}},
        {"boxes turned alike apart past a turned face", TurnedBox({0, 0, 0}, 45, glm::vec3(0.5F)),
         TurnedBox({1.6F, 0, 0}, 45, glm::vec3(0.5F)), std::nullopt},
    };
    for (const ContactCase& c : cases) {
        const auto contact = ContactShapes(c.A, c.B);
        ASSERT_EQ(contact.has_value(), c.Separation.has_value()) << c.Name;
        if (!contact) continue;
        EXPECT_NEAR(contact->Separation, *c.Separation, Tolerance) << c.Name;
        ExpectNear(contact->Normal, c.Normal, c.Name);
    }
}

TEST(Geometry, ClosestPointOnATurnedBoxStaysOnItsSurface) {
    const Box box = TurnedBox({0, 0, 0}, 90, {2, 0.5F, 0.5F});
    // Turned a quarter about y, its long side lies along z.
    ExpectNear(ClosestPointOnBox(box, {0, 0, 5}), {0, 0, 2}, "along the long side");
    ExpectNear(ClosestPointOnBox(box, {5, 0, 0}), {0.5F, 0, 0}, "across");
    // A point inside the box is its own closest point and is not pushed out to a face.
    ExpectNear(ClosestPointOnBox(box, {0.1F, 0.2F, 0.3F}), {0.1F, 0.2F, 0.3F}, "inside");
}

TEST(Geometry, BoundingSphereHoldsEveryCornerOfATurnedBox) {
    const Box box = TurnedBox({1, 2, 3}, 30, {2, 0.5F, 1});
    const Sphere bounds = BoundingSphere(box);
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the index choose the sign on x, y and z, so eight values visit
        // each corner once; 5 is binary 101 and gives (1, -1, 1).
        const glm::vec3 signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        // Scaling happens in the box's own frame, then the axes turn the result and the centre
        // shifts it; another order would give points that are not corners.
        const glm::vec3 point = box.Center + box.Axes * (signs * box.HalfExtents);
        EXPECT_LE(glm::distance(point, bounds.Center), bounds.Radius + Tolerance) << corner;
    }
    // A sphere is its own bound, so the radius must come back exactly, without a tolerance.
    EXPECT_EQ(BoundingSphere(Sphere{{1, 1, 1}, 2}).Radius, 2);
}

} // namespace
