#include "Common/Utils/RatioFitter.h"

#include "Common/Utils/RectTransformTarget.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Common::Utils::AspectRatioScaler;
using engine::scene::ScreenInfo;

// A stand-in rectangle that counts how often it is resized.
class FakeRect final : public Common::Utils::IRectTarget {
public:
    explicit FakeRect(glm::vec2 size) : _size(size) {}
    [[nodiscard]] glm::vec2 GetSize() const override { return _size; }
    // Counts a call even when the size does not change, so a needless write in a later frame shows
    // up in SetCount.
    void SetSize(const glm::vec2& size) override {
        _size = size;
        ++SetCount;
    }
    void SetAnchors(const glm::vec2&, const glm::vec2&) override {}
    int SetCount = 0;

private:
    glm::vec2 _size;
};

struct AspectRatioScalerTest : testing::Test {
    engine::scene::SceneManager scenes;
    // Declaration order matters here: this reference needs scenes to exist already, and canvas
    // below needs the scene.
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::SceneObject& canvas = scene.CreateObject("Canvas");

    void SetUp() override {
        auto& root = canvas.AddComponent<engine::ui::Canvas>();
        // In this mode the canvas measures as many units as the screen has pixels, which the
        // stretched panel's expected start size relies on.
        root.ScaleMode = engine::ui::CanvasScaleMode::ConstantPixelSize;
        Screen(1080, 1920);
    }
    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
    static void Screen(int width, int height) { ScreenInfo::SetCurrent(ScreenInfo::FullScreen(width, height)); }
    // Runs the update pass only. Destroyed objects go in EndFrame, which the tests call
    // themselves.
    void Frame() { scenes.UpdateScenes(); }

    // A panel under the canvas with a fitter that sizes its own rectangle.
    engine::ui::RectTransform& Panel(bool scaleWidth, bool scaleHeight, bool stretched) {
        auto& panel = canvas.CreateChild("Panel");
        auto& rect = panel.AddComponent<engine::ui::RectTransform>();
        if (stretched) {
            rect.Stretch();
            // On the 1080 x 1920 canvas the full stretch plus this delta gives 1000 x 1800.
            rect.SizeDelta = {-80, -120};
        } else {
            rect.SizeDelta = {500, 300};
        }
        // Without a target argument the scaler works on the RectTransform of its own object, so
        // that one is added and sized first.
        panel.AddComponent<AspectRatioScaler>(scaleWidth, scaleHeight);
        return rect;
    }
};

// One screen and pair of switches, with the size expected after fitting.
struct FitCase {
    int width;
    int height;
    bool scaleWidth;
    bool scaleHeight;
    glm::vec2 size;
};

// Design screen 1080 x 1920; start size 500 x 300.
const FitCase FitCases[] = {
    {1080, 1920, true, true, {500, 300}},        // the design ratio keeps the start size
    {540, 960, true, true, {500, 300}},          // so does any screen of that ratio
    {1440, 1920, true, false, {666.667F, 300}},  // 4:3 wider: factor 4/3
    {1440, 1920, false, true, {500, 400}},
    {1440, 1920, true, true, {666.667F, 400}},
    {1440, 1920, false, false, {500, 300}},
    {720, 1920, true, false, {333.333F, 300}},   // narrower: factor 2/3
};

TEST_F(AspectRatioScalerTest, StandInIsStretchedByTheRatioFactorAndOnlyWhenItDiffers) {
    for (const FitCase& c : FitCases) {
        FakeRect rect({500, 300});
        Screen(c.width, c.height);
        auto& scaler = scene.CreateObject("Fitter").AddComponent<AspectRatioScaler>(rect, c.scaleWidth, c.scaleHeight);
        Frame();
        // The second frame would expose compounding: a factor applied to the current width would
        // turn 666.667 into 888.889.
        Frame();
        EXPECT_NEAR(rect.GetSize().x, c.size.x, 0.01F) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.GetSize().y, c.size.y, 0.01F) << c.width << "x" << c.height;
        // Exact comparison works because the rows without a change hold the literal 500 x 300.
        const bool changes = c.size != glm::vec2(500, 300) && (c.scaleWidth || c.scaleHeight);
        EXPECT_EQ(rect.SetCount, changes ? 1 : 0) << c.width << "x" << c.height << ": resized once, not every frame";
        scaler.GetObject().Destroy();
        scenes.EndFrame();
    }
}

TEST_F(AspectRatioScalerTest, DrivesARealRectTransformWhateverItsAnchors) {
    for (const bool stretched : {false, true}) {
        // Each pass begins on the design screen, where the factor is 1 and the scaler meets the
        // panel at its start size.
        Screen(1080, 1920);
        auto& rect = Panel(true, true, stretched);
        Frame();
        const glm::vec2 start = stretched ? glm::vec2(1000, 1800) : glm::vec2(500, 300);
        EXPECT_NEAR(rect.GetSize().x, start.x, 0.01F);
        EXPECT_NEAR(rect.GetSize().y, start.y, 0.01F);

        // The screen turns 4:3; the stretched panel's parent grows, the fitter still holds its size.
        Screen(1440, 1920);
        // Left alone, the stretched panel would become 1440 - 80 = 1360 wide. The fitter has to
        // bring it to 1000 * 4 / 3 = 1333.33 by way of its anchors' span.
        Frame();
        Frame();
        EXPECT_NEAR(rect.GetSize().x, start.x * 4 / 3, 0.01F) << stretched;
        EXPECT_NEAR(rect.GetSize().y, start.y * 4 / 3, 0.01F) << stretched;
        EXPECT_NEAR(rect.GetWorldRect().Size.x, start.x * 4 / 3, 0.01F) << stretched;

        // Back to the design screen: back to the start size, not a compounded one.
        Screen(1080, 1920);
        Frame();
        EXPECT_NEAR(rect.GetSize().x, start.x, 0.01F) << stretched;
        EXPECT_NEAR(rect.GetSize().y, start.y, 0.01F) << stretched;
        rect.GetObject().Destroy();
        scenes.EndFrame();
    }
}

TEST_F(AspectRatioScalerTest, TemplateCopySizesItsOwnRectangle) {
    auto& original = Panel(true, false, false);
    Frame();
    auto& copy = *scene.CopyObject(original.GetObject(), &canvas).GetComponent<engine::ui::RectTransform>();
    // Set before the copy's first frame, so 200 is its start width: 200 * 4 / 3 = 266.667. A start
    // size carried over from the original would give 666.667 instead.
    copy.SizeDelta = {200, 100};
    Screen(1440, 1920);
    Frame();
    EXPECT_NEAR(original.GetSize().x, 666.667F, 0.01F);
    EXPECT_NEAR(copy.GetSize().x, 266.667F, 0.01F) << "the copy starts from its own size";
}

// This scaler got its target from outside, so a copy has no rectangle of its own to turn to.
// Copying must throw rather than leave two scalers on one target.
TEST_F(AspectRatioScalerTest, StandInTargetCanNotBeCopied) {
    FakeRect rect({500, 300});
    auto& fitter = scene.CreateObject("Fitter");
    fitter.AddComponent<AspectRatioScaler>(rect, true, true);
    EXPECT_THROW((void)scene.CopyObject(fitter), std::logic_error);
}

TEST_F(AspectRatioScalerTest, WithoutARectTransformItLogsThePathAndDoesNothing) {
    engine::core::RecordingLog log;
    canvas.CreateChild("Bare").AddComponent<AspectRatioScaler>(true, true);
    Screen(1440, 1920);
    Frame();
    // A second frame with still one error shows that the message is not repeated every frame.
    Frame();
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "/Canvas/Bare"));
}

} // namespace
