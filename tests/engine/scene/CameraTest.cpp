/*
 * Checks that the camera's conversions between world, viewport and screen space agree with each
 * other, with its rays and with its frustum planes. The fixture's cases run twice, once per
 * projection, on one posed camera. That pose depends on the process-wide current ScreenInfo, which
 * SetUp replaces and TearDown puts back. A separate test sets its own pixel size and checks the
 * scale against values worked out by hand.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using engine::scene::Camera;
using engine::scene::Scene;
using engine::scene::ScreenInfo;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera somewhere off the origin, turned, on an 800 x 600 screen.
struct CameraTest : testing::TestWithParam<bool> {
    Scene scene{"Test"};
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    // Taken while the fixture is constructed, so before SetUp installs the 800 x 600 screen.
    ScreenInfo saved = ScreenInfo::Current();

    void SetUp() override {
        ScreenInfo::SetCurrent(ScreenInfo::FullScreen(800, 600));
        camera.SetOrthographic(GetParam());
        camera.GetTransform().SetPosition({1, 2, -10});
        camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(20.0F), glm::normalize(glm::vec3(1, 1, 0))));
    }
    void TearDown() override { ScreenInfo::SetCurrent(saved); }
};

TEST_P(CameraTest, WorldPointsSurviveTheTripThroughTheScreen) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 5}, {-4, 4, 30}};
    for (const glm::vec3& world : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3F, "round trip");
        ExpectNear(camera.ScreenToViewportPoint(screen), camera.WorldToViewportPoint(world), 1e-5F, "viewport");
    }
}

TEST_P(CameraTest, TheCentreOfTheScreenLooksStraightAhead) {
    const glm::vec3 forward = camera.GetTransform().Forward();
    const glm::vec3 ahead = camera.GetTransform().GetPosition() + forward * 7.0F;
    // Half of 800 x 600 is (400, 300), and z carries the distance along the view direction, here
    // 7.
    ExpectNear(camera.WorldToScreenPoint(ahead), {400, 300, 7}, 1e-3F, "screen centre");
    const auto ray = camera.ScreenPointToRay({400, 300, 0});
    ExpectNear(ray.Direction, forward, 1e-5F, "ray direction");
    // The ray starts on the near plane, not at the camera's position, although the screen point
    // was given with z 0.
    ExpectNear(ray.Origin, camera.GetTransform().GetPosition() + forward * camera.GetNearClip(), 1e-4F, "ray origin");
}

TEST_P(CameraTest, PointsInsideTheFrustumAreOnTheInnerSideOfAllSixPlanes) {
    // Viewport x and y run from 0 to 1 across the view and z is a depth, so (0.9, 0.1) lies near a
    // corner but still inside.
    const glm::vec3 inside = camera.ViewportToWorldPoint({0.9F, 0.1F, 50});
    // Each just beyond one plane: right, bottom, near, far.
    const glm::vec3 outside[] = {
        camera.ViewportToWorldPoint({1.1F, 0.5F, 50}), camera.ViewportToWorldPoint({0.5F, -0.1F, 50}),
        camera.ViewportToWorldPoint({0.5F, 0.5F, 0.1F}), camera.ViewportToWorldPoint({0.5F, 0.5F, 2000})};
    const auto planes = camera.GetFrustumPlanes();
    for (const auto& plane : planes) EXPECT_GT(plane.GetDistanceToPoint(inside), 0);
    for (const glm::vec3& point : outside) {
        int failed = 0;
        for (const auto& plane : planes) failed += plane.GetDistanceToPoint(point) < 0 ? 1 : 0;
        // Exactly one failure shows that the point crosses its own plane and that the other five
        // still face inward.
        EXPECT_EQ(failed, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(Camera, APerspectiveCameraSeesTheEdgeOfItsFieldOfViewAtTheScreenEdge) {
    Scene scene("Test");
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetPixelSize(100, 200);
    camera.SetFieldOfView(90);
    // At 90 degrees the half height equals the depth, since tan 45 is 1: y = 10 at depth 10 is the
    // top row, 200.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {50, 200, 10}, 1e-3F, "top edge");
    // The aspect is 100 / 200 = 0.5, so the half width at depth 10 is 5 and x = 5 lands on column
    // 100.
    ExpectNear(camera.WorldToScreenPoint({5, 0, 10}), {100, 100, 10}, 1e-3F, "right edge");
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4);
    // The orthographic size is half the view height: 4 up and down, 4 * 0.5 = 2 to each side, so
    // (-2, -4) is the corner (0, 0) at any depth.
    ExpectNear(camera.WorldToScreenPoint({-2, -4, 3}), {0, 0, 3}, 1e-3F, "orthographic corner");
}

} // namespace
