/*
 * Checks distance, camera projection and ground-point helpers against small scenes built inside
 * the tests. One table of point pairs goes through three near checks, which must all give the same
 * answer. The camera test uses a fixture that installs a 1080 by 1920 current screen, since pixel
 * results depend on that shared state, and resets it afterwards.
 */
#include "Common/Utils/PositionUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace {

using Common::Utils::AIUtils;

TEST(AIUtils, NearMeansAtMostRadiusApartInAllThreeForms) {
    struct Case {
        glm::vec3 first;
        glm::vec3 second;
        float radius;
        bool near;
    };
    // The first pair is a 3-4-5 triangle, so the boundary itself counts as near. Adding 0.1 in z
    // makes the distance about 5.001, which must already be too far.
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 5, true},    // exactly radius apart
        {{0, 0, 0}, {3, 4, 0.1F}, 5, false},
        {{1, 1, 1}, {1, 1, 1}, 0, true},    // the same point with no radius
        {{0, 0, 0}, {0, 2, 0}, 1.9F, false}, // height counts too
        {{-2, 0, 0}, {2, 0, 0}, 4, true},
    };
    engine::scene::Scene scene{"Test"};
    auto& a = scene.CreateObject("A").GetTransform();
    auto& b = scene.CreateObject("B").GetTransform();
    // A parent offset shows the transform form uses world positions.
    auto& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    b.SetParent(&holder.GetTransform(), false);
    for (const Case& c : cases) {
        EXPECT_EQ(AIUtils::IsNearTarget(c.first, c.second, c.radius), c.near) << c.second.x << " " << c.radius;
        EXPECT_EQ(AIUtils::IsNear(c.first, c.second, c.radius), c.near) << c.second.x << " " << c.radius;
        a.SetPosition(c.first);
        // This sets a world position under a holder at x = 10. For the first case b's local x
        // becomes -7, so comparing local positions would give about 8.06 instead of 5.
        b.SetPosition(c.second);
        EXPECT_EQ(AIUtils::IsNear(a, b, c.radius), c.near) << c.second.x << " " << c.radius;
    }
}

using Common::Utils::CameraUtils;
using engine::scene::ScreenInfo;

struct CameraUtilsTest : testing::Test {
    engine::scene::Scene scene{"Test"};
    // Must stay declared after scene, because members initialise in declaration order and this
    // reference comes from an object created in it.
    engine::scene::Camera& camera = scene.CreateObject("Main").AddComponent<engine::scene::Camera>();

    void SetUp() override {
        ScreenInfo::SetCurrent(ScreenInfo::FullScreen(1080, 1920));
        camera.GetTransform().SetPosition({0, 0, -10});
    }
    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
};

TEST_F(CameraUtilsTest, ScreenPointsArePixelsWithTheDistanceAsDepthAndRoundTrip) {
    for (const bool orthographic : {false, true}) {
        // Orthographic has to come last, as the check after the loop relies on the mode left set
        // here.
        camera.SetOrthographic(orthographic);
        // A point straight ahead lands mid-screen, 1080 / 2 and 1920 / 2, at depth 5 - (-10) = 15.
        const glm::vec3 centre = CameraUtils::WorldToScreenPosition(camera, {0, 0, 5});
        EXPECT_NEAR(centre.x, 540, 0.01F) << orthographic;
        EXPECT_NEAR(centre.y, 960, 0.01F) << orthographic;
        EXPECT_NEAR(centre.z, 15, 0.01F) << orthographic << ": z is the distance from the camera";

        for (const glm::vec3 world : {glm::vec3(1, 2, 0), glm::vec3(-3, 0.5F, 20), glm::vec3(0.25F, -4, -5)}) {
            const glm::vec3 screen = CameraUtils::WorldToScreenPosition(camera, world);
            // The way back needs the depth kept in screen.z, since in perspective a pixel alone
            // fixes only a ray.
            const glm::vec3 back = CameraUtils::ScreenToWorldPosition(camera, screen);
            EXPECT_NEAR(back.x, world.x, 1e-3F) << orthographic;
            EXPECT_NEAR(back.y, world.y, 1e-3F) << orthographic;
            EXPECT_NEAR(back.z, world.z, 1e-3F) << orthographic;
        }
    }
    // Orthographic, 5 units high each way: the top edge is the screen's top row.
    EXPECT_NEAR(CameraUtils::WorldToScreenPosition(camera, {0, 5, 0}).y, 1920, 0.01F);
}

TEST(TransformUtils, PositionXZIsTheWorldGroundPoint) {
    engine::scene::Scene scene{"Test"};
    auto& board = scene.CreateObject("Board");
    board.GetTransform().SetPosition({10, 5, 20});
    board.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0)));
    auto& cell = board.CreateChild("Cell");
    cell.GetTransform().SetLocalPosition({1, 7, 0});
    // Turned 90 degrees about y, local +x points to world -z.
    const glm::vec2 ground = Common::Utils::TransformUtils::PositionXZ(cell.GetTransform());
    EXPECT_NEAR(ground.x, 10, 1e-4F);
    // The result's y holds world z. Local (1, 7, 0) turns into (0, 7, -1), and adding the board's
    // position gives (10, 12, 19), whose height is dropped.
    EXPECT_NEAR(ground.y, 19, 1e-4F);
}

} // namespace
