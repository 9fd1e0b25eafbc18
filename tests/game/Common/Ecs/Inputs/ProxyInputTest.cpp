/*
 * Checks that ProxyInput::HeightOverWidth gives the ratio of the current screen with or without a
 * camera, and that it throws when the width is zero.
 */
#include "Common/Ecs/Inputs/ProxyInput.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScreenInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Common::Ecs::Inputs::ProxyInput;
using engine::scene::ScreenInfo;

struct ProxyInputTest : testing::Test {
    // The current screen is a process-wide setting, so a default one is put back for the tests
    // that follow.
    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
};

TEST_F(ProxyInputTest, HeightOverWidthFollowsTheScreenAndRefusesAZeroWidth) {
    struct Case {
        const char* Name;
        int Width;
        int Height;
        float Expected; // negative: an error
    };
    engine::scene::Scene scene{"Test"};
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::scene::Camera>();
    // Landscape 200 by 100 gives 100 / 200 = 0.5, which would be 2 if the division were turned
    // round. The -1 is a marker, not a ratio.
    for (const Case& c : {Case{"portrait", 720, 1280, 1280.0F / 720.0F}, Case{"landscape", 200, 100, 0.5F},
                          Case{"no width", 0, 1280, -1}}) {
        SCOPED_TRACE(c.Name);
        ScreenInfo::SetCurrent(ScreenInfo::FullScreen(c.Width, c.Height));
        // Each size is tried with a null camera and then a real one, and both must give the same
        // result.
        for (const engine::scene::Camera* through : {static_cast<engine::scene::Camera*>(nullptr), &camera}) {
            if (c.Expected < 0) {
                EXPECT_THROW((void)ProxyInput::HeightOverWidth(through), std::logic_error);
            } else {
                EXPECT_FLOAT_EQ(ProxyInput::HeightOverWidth(through), c.Expected);
            }
        }
    }
}

} // namespace
