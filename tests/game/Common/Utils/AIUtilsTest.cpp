/*
 * Runs one table of point pairs through three distance checks, two on plain vectors and one on
 * transforms, and expects the same answer from them. The radius is inclusive, and all three axes
 * count.
 */
#include "Common/Utils/AIUtils.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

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
    // The first pair lies sqrt(9 + 16) = 5 apart and is near at radius 5. Adding 0.1 on z makes it
    // about 5.001, which is already too far.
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
        // Under the holder at x 10, a world x of 3 is a local x of -7. Comparing local positions
        // would give a distance of about 8 and fail the first case.
        b.SetPosition(c.second);
        EXPECT_EQ(AIUtils::IsNear(a, b, c.radius), c.near) << c.second.x << " " << c.radius;
    }
}

} // namespace
