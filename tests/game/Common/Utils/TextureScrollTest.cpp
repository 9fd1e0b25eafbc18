/*
 * Checks that TextureScroll moves its renderer's texture offset by speed times scaled game time,
 * adding up from frame to frame. The fixture puts a Renderer and a scroller on one object, and
 * Frame sets the time step before it updates the scenes. Time is shared static state, so it is
 * reset on both sides of each test.
 */
#include "Common/Utils/TextureScroll.h"

#include "engine/core/Time.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

using Common::Utils::TextureScroll;
using engine::core::Time;
using engine::scene::Renderer;

struct TextureScrollTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::SceneObject& water = scene.CreateObject("Water");
    Renderer& renderer = water.AddComponent<Renderer>();
    TextureScroll& scroll = water.AddComponent<TextureScroll>();

    void SetUp() override {
        Time::Reset();
        scroll.scrollSpeedX = 0.5F;
        scroll.scrollSpeedY = -2.0F;
    }
    void TearDown() override { Time::Reset(); }
    void Frame(float dt) {
        Time::BeginFrame(dt);
        scenes.UpdateScenes();
    }
};

TEST_F(TextureScrollTest, OffsetFollowsGameTimeAndStandsStillWhilePaused) {
    struct Step {
        float timeScale;
        float dt;
        glm::vec2 offset;
    };
    // Offsets accumulate: the first row adds 0.5 * 0.25 = 0.125 in x and -2 * 0.25 = -0.5 in y.
    // The last adds 0.5 * 0.25 * 2 = 0.25 to x.
    const Step steps[] = {
        {1, 0.25F, {0.125F, -0.5F}},
        {1, 0.25F, {0.25F, -1.0F}},
        {0, 0.25F, {0.25F, -1.0F}}, // paused
        {2, 0.25F, {0.5F, -2.0F}},  // sped up: twice the game time
    };
    for (const Step& step : steps) {
        // Set ahead of Frame, so the scale already counts for this step.
        Time::SetTimeScale(step.timeScale);
        Frame(step.dt);
        EXPECT_FLOAT_EQ(renderer.TextureOffset.x, step.offset.x) << step.timeScale;
        EXPECT_FLOAT_EQ(renderer.TextureOffset.y, step.offset.y) << step.timeScale;
    }
}

TEST_F(TextureScrollTest, CopyScrollsItsOwnRenderer) {
    auto& copy = scene.CopyObject(water);
    Frame(0.25F);
    EXPECT_FLOAT_EQ(copy.GetComponent<Renderer>()->TextureOffset.x, 0.125F);
    EXPECT_FLOAT_EQ(renderer.TextureOffset.x, 0.125F);
    // With the original gone the copy must keep scrolling. The fixture's renderer reference is not
    // to be read after the EndFrame below.
    water.Destroy();
    scenes.EndFrame();
    Frame(0.25F);
    EXPECT_FLOAT_EQ(copy.GetComponent<Renderer>()->TextureOffset.x, 0.25F);
}

TEST_F(TextureScrollTest, WithoutARendererNothingHappens) {
    auto& bare = scene.CreateObject("Bare").AddComponent<TextureScroll>();
    Frame(0.25F);
    EXPECT_EQ(bare.rend.Get(), nullptr);
}

} // namespace
