/*
 * Checks how drawing requests, stored as components on entities, become shapes recorded by the
 * harness's gizmo drawer. A test fills requests through Request, runs a pass with h.Pass and then
 * reads the shapes back. Tests that run more than one pass clear the drawer in between, so shapes
 * of an earlier pass are not counted again. A pass must also use the requests up, which shows in
 * the number of entities still alive.
 */
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"

#include "Common/Ecs/DrawGizmos/DrawGizmosFeature.h"
#include "Common/Ecs/EcsFactory.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/scene/GizmoDrawer.h"

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::DrawGizmos::DrawBoxGizmosRequest;
using Common::Ecs::DrawGizmos::DrawPlaceableObjectInModeGizmosRequest;
using Common::Ecs::DrawGizmos::DrawSphereGizmosRequest;
using engine::scene::GizmoShape;
using Kind = engine::scene::GizmoShape::Kind;

struct OnDrawGizmosSystemTest : testing::Test {
    testing_view::EcsSceneHarness h;

    void SetUp() override { h.AddFeature<Common::Ecs::DrawGizmos::DrawGizmosFeature>(); }

    // The reference leads to a fresh request on an entity of its own, so a test can assign all its
    // fields in one statement, and two calls give two separate requests.
    template <class T>
    T& Request() {
        engine::ecs::Entity entity = 0;
        return EcsFactory::AddNew<T>(*h.world, entity);
    }
    int AliveEntities() const {
        int alive = 0;
        for (int e = 0; e < h.world->GetEntitiesCount(); ++e) alive += h.world->IsEntityAlive(e) ? 1 : 0;
        return alive;
    }
    // The lines that join two points (a drop line keeps x and z), as (from, to) pairs.
    std::vector<std::pair<glm::vec3, glm::vec3>> JoiningLines() const {
        std::vector<std::pair<glm::vec3, glm::vec3>> lines;
        for (const auto& shape : h.gizmos.GetShapes()) {
            // Exact comparison works because a drop line takes x and z straight from its point. A
            // joining line between points that differ only in height would be left out as well, so
            // the points joined in these tests differ in x or z.
            const bool drop = shape.From.x == shape.To.x && shape.From.z == shape.To.z;
            if (shape.Type == Kind::Line && !drop) lines.emplace_back(shape.From, shape.To);
        }
        return lines;
    }
};

TEST_F(OnDrawGizmosSystemTest, EachRequestIsDrawnOnceInTheCurrentColourAndGone) {
    const glm::vec4 yellow{1, 1, 0, 1};
    h.gizmos.SetColor(yellow);
    Request<DrawBoxGizmosRequest>() = {{1, 2, 3}, {4, 5, 6}};
    Request<DrawSphereGizmosRequest>() = {{7, 8, 9}, 2.5F};
    h.Pass();

    const auto& shapes = h.gizmos.GetShapes();
    ASSERT_EQ(shapes.size(), 2U);
    // The indexes make the order part of the test: the box has to come out before the sphere.
    EXPECT_EQ(shapes[0].Type, Kind::WireBox);
    EXPECT_EQ(shapes[0].From, glm::vec3(1, 2, 3));
    EXPECT_EQ(shapes[0].To, glm::vec3(4, 5, 6));
    EXPECT_EQ(shapes[1].Type, Kind::Sphere);
    EXPECT_EQ(shapes[1].From, glm::vec3(7, 8, 9));
    EXPECT_EQ(shapes[1].Radius, 2.5F);
    for (const auto& shape : shapes) EXPECT_EQ(shape.Color, yellow);
    EXPECT_EQ(h.gizmos.GetColor(), yellow);
    EXPECT_EQ(AliveEntities(), 0);

    h.gizmos.Clear();
    h.Pass();
    EXPECT_TRUE(h.gizmos.GetShapes().empty()) << "a shape that must stay is requested again";
}

TEST_F(OnDrawGizmosSystemTest, PlacementPointsGetABallAndADropLineEach) {
    // One point at height 1, a ball of radius 0.2 and a drop of 3: the line ends straight below at
    // 1 - 3 = -2.
    Request<DrawPlaceableObjectInModeGizmosRequest>() = {{{0, 1, 0}}, 0.2F, 3};
    h.Pass();
    const auto& shapes = h.gizmos.GetShapes();
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(shapes[0].Type, Kind::Sphere);
    EXPECT_EQ(shapes[0].From, glm::vec3(0, 1, 0));
    EXPECT_EQ(shapes[0].Radius, 0.2F);
    EXPECT_EQ(shapes[1].Type, Kind::Line);
    EXPECT_EQ(shapes[1].From, glm::vec3(0, 1, 0));
    EXPECT_EQ(shapes[1].To, glm::vec3(0, -2, 0));
}

TEST_F(OnDrawGizmosSystemTest, PointsOfOneRowOrColumnAreJoined) {
    struct Case {
        glm::vec3 other;
        bool joined;
    };
    const Case cases[] = {
        {{0.04F, 0, 9}, true},    // x within the tolerance, whatever z
        {{0.05F, 0, 9}, true},    // the tolerance itself joins
        {{9, 0, -0.04F}, true},   // z within the tolerance
        {{0.06F, 0, 0.06F}, false},
        {{5, 0, 5}, false},
    };
    for (const Case& c : cases) {
        h.gizmos.Clear();
        // The first point is the origin, so the other point's x and z are the differences being
        // tested. One small difference is enough: (9, 0, -0.04) joins through z alone and shows
        // that the sign does not matter, while 0.06 on both axes is over 0.05 twice.
        Request<DrawPlaceableObjectInModeGizmosRequest>() = {{{0, 0, 0}, c.other}, 0.1F, 1};
        h.Pass();
        const auto lines = JoiningLines();
        // Has to stop the test on a mismatch, since lines[0] is read next.
        ASSERT_EQ(lines.size(), c.joined ? 1U : 0U) << c.other.x << " " << c.other.z;
        if (c.joined) {
            EXPECT_EQ(lines[0].first, glm::vec3(0, 0, 0));
            EXPECT_EQ(lines[0].second, c.other);
        }
    }
}

TEST_F(OnDrawGizmosSystemTest, EveryLaterPointIsTestedAgainstEachEarlierOne) {
    // Three points in one column: each pair is joined once, from the earlier point.
    Request<DrawPlaceableObjectInModeGizmosRequest>() = {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0.1F, 1};
    h.Pass();
    const auto lines = JoiningLines();
    // Three points make 3 * 2 / 2 = 3 pairs, and they come out grouped by the earlier point: 0-1,
    // 0-2, 1-2.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], std::make_pair(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1)));
    EXPECT_EQ(lines[1], std::make_pair(glm::vec3(0, 0, 0), glm::vec3(0, 0, 2)));
    EXPECT_EQ(lines[2], std::make_pair(glm::vec3(0, 0, 1), glm::vec3(0, 0, 2)));
}

TEST_F(OnDrawGizmosSystemTest, EmptyPointListDrawsNothingAndStillEndsTheRequest) {
    // Two requests, so that ending the first one during the pass must not make the system miss the
    // second.
    Request<DrawPlaceableObjectInModeGizmosRequest>();
    Request<DrawPlaceableObjectInModeGizmosRequest>();
    h.Pass();
    EXPECT_TRUE(h.gizmos.GetShapes().empty());
    EXPECT_EQ(AliveEntities(), 0);
}

} // namespace
