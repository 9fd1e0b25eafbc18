/*
 * Projects world points to the screen and back with both camera types, on a 1080 x 1920 screen. A
 * screen point carries the distance along the view in z, and that is what lets the inverse call
 * restore the full world point. The camera and the static screen size are set up before each test,
 * and the screen is reset afterwards.
 */
#include "Common/Utils/CameraUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace {

using Common::Utils::CameraUtils;
using engine::scene::ScreenInfo;

struct CameraUtilsTest : testing::Test {
    engine::scene::Scene scene{"Test"};
    engine::scene::Camera& camera = scene.CreateObject("Main").AddComponent<engine::scene::Camera>();

    void SetUp() override {
        ScreenInfo::SetCurrent(ScreenInfo::FullScreen(1080, 1920));
        // From z -10 a point at z 5 has depth 15, and the nearest round-trip point at z -5 has
        // depth 5, so the tested points lie in front of the camera.
        camera.GetTransform().SetPosition({0, 0, -10});
    }
    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
};

TEST_F(CameraUtilsTest, ScreenPointsArePixelsWithTheDistanceAsDepthAndRoundTrip) {
    // The orthographic pass comes last on purpose: the check after the loop relies on the camera
    // still being in that mode.
    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        // A point on the view axis lands in the middle of the screen whatever the projection: 1080
        // / 2 = 540 and 1920 / 2 = 960.
        const glm::vec3 centre = CameraUtils::WorldToScreenPosition(camera, {0, 0, 5});
        EXPECT_NEAR(centre.x, 540, 0.01F) << orthographic;
        EXPECT_NEAR(centre.y, 960, 0.01F) << orthographic;
        EXPECT_NEAR(centre.z, 15, 0.01F) << orthographic << ": z is the distance from the camera";

        for (const glm::vec3 world : {glm::vec3(1, 2, 0), glm::vec3(-3, 0.5F, 20), glm::vec3(0.25F, -4, -5)}) {
            const glm::vec3 screen = CameraUtils::WorldToScreenPosition(camera, world);
            const glm::vec3 back = CameraUtils::ScreenToWorldPosition(camera, screen);
            EXPECT_NEAR(back.x, world.x, 1e-3F) << orthographic;
            EXPECT_NEAR(back.y, world.y, 1e-3F) << orthographic;
            EXPECT_NEAR(back.z, world.z, 1e-3F) << orthographic;
        }
    }
    // Orthographic, 5 units high each way: the top edge is the screen's top row.
    EXPECT_NEAR(CameraUtils::WorldToScreenPosition(camera, {0, 5, 0}).y, 1920, 0.01F);
}

} // namespace
