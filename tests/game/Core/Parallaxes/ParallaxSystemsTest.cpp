/*
 * Checks that the parallax factory builds a background under a given point, along with an entity
 * that holds the background and its speed, and that the parallax feature scrolls it by that speed
 * on each pass. The fixture registers the templates, binds the factory and adds the feature to the
 * harness. The test then creates a background, reads it back through the entity's pools and runs
 * passes with a step of 0.1.
 */
#include "Core/Parallaxes/ParallaxSystems.h"

#include "Core/Parallaxes/ParallaxTemplates.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::Parallaxes;

struct ParallaxSystemsTest : testing::Test {
    testing_view::EcsSceneHarness h;
    engine::scene::SceneObject& point = h.scene.CreateObject("SpawnParallaxPoint");

    void SetUp() override {
        RegisterParallaxTemplates(h.templates);
        h.container.Bind<ParallaxFactory>();
        h.AddFeature<ParallaxFeature>();
        point.GetTransform().SetPosition({4, 0, 10});
    }
    [[nodiscard]] float FirstSegmentX(MonoParallax& background, int layer) const {
        return background.Layers[layer]->ParallaxObjects[0]->GetTransform().GetPosition().x;
    }
};

TEST_F(ParallaxSystemsTest, ABackgroundIsMadeUnderItsPointStandingStillUntilGivenASpeed) {
    const auto entity = h.container.Resolve<ParallaxFactory>().CreateParallax(ForestParallax, point.GetTransform());
    MonoParallax* background = h.world->GetPool<MonoParallaxHolder>().Get(entity).Value.Get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(&background->GetTransform().GetParent()->GetObject(), &point);
    EXPECT_EQ(background->GetTransform().GetPosition(), glm::vec3(4, 0, 10));
    EXPECT_FLOAT_EQ(h.world->GetPool<Speed>().Get(entity).Value, 0);

    ASSERT_EQ(background->Layers.size(), 3U);
    const float speeds[] = {0.2F, 0.5F, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(background->Layers[i]->Speed, speeds[i]);
        EXPECT_FLOAT_EQ(background->Layers[i]->ObjectLength, SegmentLength);
        EXPECT_EQ(background->Layers[i]->ParallaxObjects.size(), static_cast<size_t>(SegmentsPerLayer));
        // The background takes x = 4 from its point, and a row's first segment stands one segment
        // length before that.
        EXPECT_FLOAT_EQ(FirstSegmentX(*background, i), 4 - SegmentLength);
    }
    h.Pass(0.1F);
    EXPECT_FLOAT_EQ(FirstSegmentX(*background, 2), 4 - SegmentLength) << "speed 0: the run's background stays";

    // Writing the component is enough to start the scroll, as the next pass reads it. A row moves
    // by speed * step * its own factor: 10 * 0.1 * 0.2 = 0.2 for row 0 and 10 * 0.1 * 1 = 1 for
    // row 2.
    h.world->GetPool<Speed>().Get(entity).Value = 10;
    h.Pass(0.1F);
    EXPECT_NEAR(FirstSegmentX(*background, 0), 4 - SegmentLength + 0.2F, 1e-4F);
    EXPECT_NEAR(FirstSegmentX(*background, 2), 4 - SegmentLength + 1, 1e-4F);
}

} // namespace
