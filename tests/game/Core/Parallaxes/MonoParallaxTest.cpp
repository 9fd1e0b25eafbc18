/*
 * Checks how a parallax background moves its rows of segments and wraps them so that a row never
 * runs out. The fixture builds one background with one row by hand; the tests set the row's speed,
 * place a segment and call UpdateView with a speed and a time step. A segment moves by row speed
 * times speed times step, and one that reaches the edge of its window jumps by the whole row
 * length. The last test passes no step, so the engine's scaled time is used instead.
 */
#include "Core/Parallaxes/MonoParallax.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Core::Parallaxes::MonoParallax;
using Core::Parallaxes::ParallaxLayer;

// A background at x = 100 with one row of three 10-unit segments laid end to end.
struct MonoParallaxTest : testing::Test {
    engine::scene::Scene scene{"Test"};
    engine::scene::SceneObject& root = scene.CreateObject("Background");
    MonoParallax& background = root.AddComponent<MonoParallax>();
    ParallaxLayer& layer = root.CreateChild("Row").AddComponent<ParallaxLayer>();

    void SetUp() override {
        root.GetTransform().SetPosition({100, 0, 0});
        layer.ObjectLength = 10;
        for (int i = 0; i < 3; ++i) {
            auto& segment = layer.GetObject().CreateChild("Segment");
            // Subtracting 1 centres the row on the root: the segments stand at x = 90, 100 and
            // 110.
            segment.GetTransform().SetPosition({100 + 10.0F * static_cast<float>(i - 1), 0, 0});
            layer.ParallaxObjects.emplace_back(segment);
        }
        background.Layers.emplace_back(layer);
    }
    // Place and X work in world positions, so the expected numbers hold whatever scale or rotation
    // the row's own object has.
    void Place(int index, float x) { layer.ParallaxObjects[index]->GetTransform().SetPosition({x, 0, 0}); }
    [[nodiscard]] float X(int index) const { return layer.ParallaxObjects[index]->GetTransform().GetPosition().x; }
};

TEST_F(MonoParallaxTest, SegmentsWrapAtTheFarEndOfTheirWindow) {
    struct Case {
        const char* What;
        float LayerSpeed;
        float Speed;
        float Start; // segment 0's x
        float Expected;
    };
    // Row length 30, segment 10: a forward row cycles in [90, 120), a backward one in (80, 110].
    const Case cases[] = {
        {"forward, short of the edge", 1, 5, 114, 115 - 0.5F},
        {"forward, reaching root + 20 jumps back 30", 1, 5, 119.5F, 90},
        {"forward, passing it", 1, 5, 119.9F, 120.4F - 30},
        {"backward, short of the edge", -1, 5, 81.5F, 81},
        {"backward, reaching root - 20 jumps on 30", -1, 5, 80.5F, 110},
        {"a still row never moves or wraps", 0, 5, 125, 125},
        {"no speed leaves a forward row where it is", 1, 0, 119, 119},
        {"the wrap follows the row's sign, not the speed's", 1, -5, 90.5F, 90},
    };
    for (const Case& c : cases) {
        layer.Speed = c.LayerSpeed;
        Place(0, c.Start);
        // A forward row at speed 5 moves 1 * 5 * 0.1 = 0.5 here. From 119.9 that gives 120.4,
        // which is past the edge at 120, and the jump of 30 lands on 90.4, so the overshoot is
        // kept. The other two segments drift on from case to case; only segment 0 is placed anew
        // and checked.
        background.UpdateView(c.Speed, 0.1F);
        EXPECT_NEAR(X(0), c.Expected, 1e-4F) << c.What;
    }
}

TEST_F(MonoParallaxTest, ARowStaysGaplessWhileItCycles) {
    layer.Speed = 0.5F;
    // Each frame moves the row 0.5 * 7 * 0.1 = 0.35, so 500 frames cover 175 units. That is more
    // than five row lengths of 30, enough for a small error at each wrap to show up as a gap.
    for (int frame = 0; frame < 500; ++frame) background.UpdateView(7, 0.1F);
    std::vector<float> xs{X(0), X(1), X(2)};
    // Wrapping changes which segment comes first, so the positions are sorted before the gaps
    // between neighbours are measured.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[1] - xs[0], 10, 1e-3F);
    EXPECT_NEAR(xs[2] - xs[1], 10, 1e-3F);
    EXPECT_GE(xs[0], 90 - 1e-3F);
    EXPECT_LT(xs[2], 120);
}

TEST_F(MonoParallaxTest, MovesAndWrapsInWorldUnitsUnderAScaledTurnedRow) {
    // The row's own object is stretched and turned half round: world x runs along its local -x.
    auto& row = layer.GetObject().GetTransform();
    row.SetLocalScale({2, 1, 1});
    row.SetLocalRotation(glm::angleAxis(glm::radians(180.0F), glm::vec3(0, 1, 0)));
    layer.Speed = 1;
    Place(0, 110);
    background.UpdateView(5, 0.1F);
    EXPECT_NEAR(X(0), 110.5F, 1e-4F);
    // 119.8 + 0.5 = 120.3 is past the edge, and 30 world units back is 90.3. A jump of 30 in the
    // row's local units would be 60 in the world under the scale of 2.
    Place(0, 119.8F);
    background.UpdateView(5, 0.1F);
    EXPECT_NEAR(X(0), 90.3F, 1e-4F);
}

TEST_F(MonoParallaxTest, ScrollsOnScaledTime) {
    // Time is shared by the whole process: a scale left by an earlier test would spoil the numbers
    // here, and the scale of 2 set below must not carry over to later ones.
    engine::core::Time::Reset();
    layer.Speed = 1;
    engine::core::Time::SetTimeScale(0);
    engine::core::Time::BeginFrame(0.1F);
    background.UpdateView(5);
    EXPECT_FLOAT_EQ(X(0), 90) << "paused";
    engine::core::Time::SetTimeScale(2);
    // At scale 2 the frame of 0.1 counts as 0.2, so the segment moves 1 * 5 * 0.2 = 1, from 90 to
    // 91.
    engine::core::Time::BeginFrame(0.1F);
    background.UpdateView(5);
    EXPECT_FLOAT_EQ(X(0), 91);
    engine::core::Time::Reset();
}

} // namespace
