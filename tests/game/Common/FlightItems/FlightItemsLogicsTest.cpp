#include "Common/FlightItems/FlightItemsLogics.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using Common::FlightItems::FlightItemsHelper;

TEST(FlightItemsHelper, ScatterOffsetsLieInTheRingOnTheScreenPlane) {
    struct Case {
        float turn;   // share of a full turn drawn for the direction
        float radius; // drawn length
        glm::vec3 offset;
    };
    // Angle 0 points along the screen's y, a quarter turn along x.
    const Case cases[] = {{0, 100, {0, 100, 0}}, {0.25F, 150, {150, 0, 0}}, {0.5F, 200, {0, -200, 0}}};
    for (const auto& c : cases) {
        engine::core::ScriptedRandom random;
        random.PushFloat(c.turn).PushFloat(c.radius);
        const engine::core::ScopedRandomSource scoped(random);
        const glm::vec3 offset = FlightItemsHelper::GetCircleScatterOffsetUI(100, 200);
        EXPECT_NEAR(glm::length(offset - c.offset), 0, 1e-3F) << c.turn;
    }
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 offset = FlightItemsHelper::GetCircleScatterOffsetUI(100, 200);
        EXPECT_FLOAT_EQ(offset.z, 0);
        EXPECT_GE(glm::length(offset), 100 - 1e-3F);
        EXPECT_LE(glm::length(offset), 200 + 1e-3F);
    }
}

} // namespace
