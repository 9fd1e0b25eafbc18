/*
 * Tests the component that keeps a UI view over a point in the world. Init gives it the point, a
 * flag and the camera, and each late update moves the view's rectangle to the place where that
 * camera projects the point. The tests call OnLateUpdate themselves, so no scene frame is needed.
 */
#include "Core/UI/HealthBars/FollowToPointTransform.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using Core::UI::HealthBars::FollowToPointTransform;

struct FollowToPointTransformTest : testing::Test {
    engine::scene::SceneManager scenes;
    // The reference is initialised from scenes, so it must stay declared after it.
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::Camera* camera = nullptr;
    engine::scene::Transform* point = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    FollowToPointTransform* follow = nullptr;

    void SetUp() override {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        auto& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::scene::Camera>();
        camera->SetPixelSize(720, 1280);
        point = &scene.CreateObject("Point").GetTransform();
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& view = canvas.CreateChild("View");
        rect = &view.AddComponent<engine::ui::RectTransform>();
        follow = &view.AddComponent<FollowToPointTransform>();
    }
    // The screen info is shared by the whole process, so the default is put back for the tests
    // that follow.
    void TearDown() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{}); }
};

TEST_F(FollowToPointTransformTest, AScreenViewStandsOverItsPointAsTheCameraSeesIt) {
    follow->Init(point, false, camera);
    // The second position shows that the point is read again on each update and not just once in
    // Init.
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, 3, 0)}) {
        point->SetPosition(world);
        follow->OnLateUpdate(0.1F);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(rect->GetPosition().x, screen.x, 1e-3F);
        EXPECT_NEAR(rect->GetPosition().y, screen.y, 1e-3F);
    }
}

TEST_F(FollowToPointTransformTest, WithoutAPointOrAfterItIsGoneTheViewStays) {
    rect->SetPosition({100, 200});
    follow->Init(nullptr, false, camera);
    follow->OnLateUpdate(0.1F);
    EXPECT_EQ(rect->GetPosition(), glm::vec2(100, 200));

    follow->Init(point, false, camera);
    point->GetObject().Destroy();
    // Destroy only marks the object, and the end of the frame removes it. The component must
    // notice that its point is gone instead of reading a dead transform. No update ran while the
    // point was alive, so the view must still be at {100, 200}.
    scenes.EndFrame();
    follow->OnLateUpdate(0.1F);
    EXPECT_EQ(rect->GetPosition(), glm::vec2(100, 200));
}

} // namespace
