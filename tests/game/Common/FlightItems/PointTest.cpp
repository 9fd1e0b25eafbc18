/*
 * Checks how a point becomes a screen position: screen coordinates pass through, world coordinates
 * go through the camera, and an attached transform wins over the stored position while it lives.
 * The world cases compare with the camera's own WorldToScreenPoint, so no projected numbers are
 * written here.
 */
#include "Common/FlightItems/Point.h"

#include "FlightTestScene.h"

namespace {

using Common::FlightItems::Point;
using Common::FlightItems::PointSpaceType;
using Common::FlightItems::ProxyPoints;

struct ProxyPointsTest : flighttest::FlightScene {
    void SetUp() override { Build({}); }
};

TEST_F(ProxyPointsTest, ScreenPointsArePixelsAndWorldPointsGoThroughTheCamera) {
    const glm::vec3 p{1, 2, 3};
    EXPECT_EQ(ProxyPoints::GetScreenPosition(Point(p, PointSpaceType::Screen), camera), p);
    EXPECT_EQ(ProxyPoints::GetScreenPosition(Point(p, PointSpaceType::World), camera), camera->WorldToScreenPoint(p));
    EXPECT_EQ(ProxyPoints::GetScreenPosition(Point(p, PointSpaceType::World), nullptr), p);
}

TEST_F(ProxyPointsTest, ADummyIsFollowedWhereverItIsNow) {
    auto& dummy = scene->CreateObject("Dummy");
    Point point(dummy.GetTransform(), PointSpaceType::World);
    // Differs from both places the dummy visits, so a result taken from the stored position would
    // fail.
    point.Position = {9, 9, 9};
    for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(2, -1, 4)}) {
        dummy.GetTransform().SetPosition(at);
        EXPECT_EQ(ProxyPoints::GetScreenPosition(point, camera), camera->WorldToScreenPoint(at));
    }
    // Once the dummy is gone the fixed position is used.
    dummy.Destroy();
    // Destroy only marks the object; the end of the frame completes it.
    scene->EndFrame();
    EXPECT_EQ(ProxyPoints::GetScreenPosition(point, camera), camera->WorldToScreenPoint({9, 9, 9}));
}

TEST_F(ProxyPointsTest, AnInterfaceDummyGivesItsPivotsScreenPoint) {
    auto& counter = flightLayer->GetObject().CreateChild("Counter");
    auto& rect = counter.AddComponent<engine::ui::RectTransform>();
    // With the anchor at the corner of the stretched layer, the anchored position equals the pixel
    // position, and z comes out as 0.
    rect.SetAnchor({0, 0});
    rect.AnchoredPosition = {40, 70};
    EXPECT_EQ(ProxyPoints::GetScreenPosition(Point(counter.GetTransform(), PointSpaceType::Screen), camera),
              glm::vec3(40, 70, 0));
}

} // namespace
