/*
 * Takes the loading overlay through its whole cycle on an otherwise empty scene manager: obtaining
 * the instance gives nothing to draw, showing it gives exactly one root canvas, and hiding it
 * takes that canvas away again. The fixture pins the screen to 360 by 640 so that the cover's
 * rectangle can be compared with exact numbers, and removes the overlay after the test because it
 * is reached through a static accessor.
 */
#include "Loading/UI_LoadingScreen.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Loading::UI_LoadingScreen;

struct UI_LoadingScreenTest : testing::Test {
    engine::scene::SceneManager scenes;

    void SetUp() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(360, 640)); }
    void TearDown() override {
        // HasInstance is asked first because Instance creates the overlay on demand, and a test
        // that never used it should not get one here. This runs while the scene manager, a fixture
        // member, is still alive.
        if (UI_LoadingScreen::HasInstance()) UI_LoadingScreen::Instance(scenes).GetObject().Destroy();
        scenes.EndFrame();
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{});
    }
};

// The front end knows no loading screen: it only draws a canvas marked to go over everything, so
// the overlay must be one, cover the whole screen opaquely and say what happens.
TEST_F(UI_LoadingScreenTest, ShownItIsAnOpaqueCoverCanvasOverEverythingThatLetsTouchesThrough) {
    auto& screen = UI_LoadingScreen::Instance(scenes);
    const engine::ui::UiRaycaster raycaster(scenes);
    EXPECT_TRUE(raycaster.GetRootCanvases().empty()) << "nothing to draw before it shows";

    screen.Show();
    const auto roots = raycaster.GetRootCanvases();
    ASSERT_EQ(roots.size(), 1U);
    EXPECT_EQ(&roots[0]->GetObject(), &screen.GetObject());
    EXPECT_TRUE(roots[0]->DrawOverEverything);

    const auto& object = screen.GetObject();
    const auto* cover = object.GetComponent<engine::ui::Image>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Color.a, 1) << "nothing shows through";
    const auto rect = object.GetComponent<engine::ui::RectTransform>()->GetWorldRect();
    EXPECT_EQ(rect.Min, glm::vec2(0, 0));
    EXPECT_EQ(rect.Size, glm::vec2(360, 640));

    const auto texts = object.GetComponentsInChildren<engine::ui::Text>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const auto* text) { return text->GetText() == UI_LoadingScreen::Caption; }));
    // The point is the centre of the 360 by 640 screen, well inside the cover, so a cover that
    // took touches would be hit.
    EXPECT_FALSE(raycaster.IsPointerOverUI({180, 320})) << "touches reach what lies below, as before it showed";

    screen.Hide();
    EXPECT_TRUE(raycaster.GetRootCanvases().empty());
}

} // namespace
