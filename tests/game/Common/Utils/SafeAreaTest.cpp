#include "Common/Utils/SafeArea.h"

#include "Common/Utils/RectTransformTarget.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

using Common::Utils::SafeArea;
using engine::scene::ScreenInfo;

// Records the last anchors and the number of calls. Both anchors start at -1, outside the 0 to 1
// range, so a call that never came cannot pass for a corner at zero.
class FakeRect final : public Common::Utils::IRectTarget {
public:
    [[nodiscard]] glm::vec2 GetSize() const override { return {0, 0}; }
    void SetSize(const glm::vec2&) override {}
    void SetAnchors(const glm::vec2& minAnchor, const glm::vec2& maxAnchor) override {
        Min = minAnchor;
        Max = maxAnchor;
        ++SetCount;
    }
    glm::vec2 Min{-1};
    glm::vec2 Max{-1};
    int SetCount = 0;
};

// A screen with the anchors expected for it.
struct SafeAreaCase {
    const char* label;
    ScreenInfo screen;
    glm::vec2 min;
    glm::vec2 max;
};

// The inner braces hold x, y, width and height of the safe area. For the notch the lower anchor is
// 102 / 2436 = 0.042 and the upper one (102 + 2202) / 2436 = 0.946. In landscape 63 + 1062 reaches
// the full 1125, so the upper y anchor is 1.
const SafeAreaCase Cases[] = {
    {"full screen", ScreenInfo::FullScreen(1080, 1920), {0, 0}, {1, 1}},
    {"notch and home bar", {1125, 2436, {0, 102, 1125, 2202}}, {0, 102.0F / 2436}, {1, 2304.0F / 2436}},
    {"landscape insets", {2436, 1125, {132, 63, 2172, 1062}}, {132.0F / 2436, 63.0F / 1125}, {2304.0F / 2436, 1}},
};

struct SafeAreaTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");

    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
};

// The default tolerance suits anchors between 0 and 1; comparisons in pixels pass a wider one.
void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, const char* label, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
}

TEST_F(SafeAreaTest, AnchorsAreTheSafeCornersOverTheScreenSize) {
    for (const SafeAreaCase& c : Cases) {
        ScreenInfo::SetCurrent(c.screen);
        FakeRect rect;
        auto& area = scene.CreateObject("Area").AddComponent<SafeArea>(rect);
        // No frame has run yet, so the one call came from adding the component.
        ASSERT_EQ(rect.SetCount, 1) << c.label;
        ExpectNear(rect.Min, c.min, c.label);
        ExpectNear(rect.Max, c.max, c.label);
        ExpectNear(area.MinAnchor(), c.min, c.label);
        ExpectNear(area.MaxAnchor(), c.max, c.label);
    }
}

TEST_F(SafeAreaTest, StretchedPanelCoversExactlyTheSafeAreaOnScreen) {
    for (const SafeAreaCase& c : Cases) {
        ScreenInfo::SetCurrent(c.screen);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& panel = canvas.CreateChild("Safe");
        auto& rect = panel.AddComponent<engine::ui::RectTransform>();
        // Stretching leaves no margins, so the anchors alone decide the area that is measured
        // below.
        rect.Stretch();
        panel.AddComponent<SafeArea>();
        const auto onScreen = rect.GetWorldRect();
        const auto& safe = c.screen.SafeArea;
        ExpectNear(onScreen.Min, {safe.X, safe.Y}, c.label, 0.01F);
        EXPECT_NEAR(onScreen.Size.x, safe.Width, 0.01F) << c.label;
        EXPECT_NEAR(onScreen.Size.y, safe.Height, 0.01F) << c.label;
        // Removes this case's canvas before the next case creates another of the same name.
        canvas.Destroy();
        scenes.EndFrame();
    }
}

TEST_F(SafeAreaTest, AppliedOnceOnlySoALaterScreenIsNotFollowed) {
    ScreenInfo::SetCurrent(Cases[1].screen);
    FakeRect rect;
    scene.CreateObject("Area").AddComponent<SafeArea>(rect);
    ScreenInfo::SetCurrent(Cases[2].screen);
    // Both passes run on the second screen, so a component that followed the screen in either of
    // them would raise the count to 2.
    scenes.UpdateScenes();
    scenes.LateUpdateScenes();
    EXPECT_EQ(rect.SetCount, 1);
    ExpectNear(rect.Min, Cases[1].min, "first screen");
}

TEST_F(SafeAreaTest, TemplateCopyAnchorsItsOwnRectangle) {
    ScreenInfo::SetCurrent(Cases[1].screen);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& panel = canvas.CreateChild("Safe");
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    panel.AddComponent<SafeArea>();
    // Put the original back on the full screen, so only the copy's own pass can anchor the copy.
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 1};
    // A copy that merely took over the values would have a lower y anchor of 0; its own pass makes
    // it 102 / 2436.
    auto& copy = scene.CopyObject(panel, &canvas);
    ExpectNear(copy.GetComponent<engine::ui::RectTransform>()->AnchorMin, Cases[1].min, "copy");
    ExpectNear(copy.GetComponent<engine::ui::RectTransform>()->AnchorMax, Cases[1].max, "copy");
}

TEST_F(SafeAreaTest, WithoutARectTransformItLogsThePath) {
    engine::core::RecordingLog log;
    // The error is logged while the component is being added, and it names the object by its path
    // from the scene's root.
    scene.CreateObject("Hud").CreateChild("Bare").AddComponent<SafeArea>();
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "/Hud/Bare"));
}

} // namespace
