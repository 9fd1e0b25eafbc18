/*
 * Draws interface elements and checks the pixels for fill amount, group fading, clipping, drawing
 * order and rich text. Each test builds elements under the fixture's canvas, with positions
 * counted from the parent's bottom left corner, then renders a frame against a black background.
 * Images are checked at chosen points. Letter shapes depend on the font, so texts are judged by
 * counting strongly coloured pixels in an area.
 */
#include "frontend/UiDrawer.h"

#include "DrawTestScene.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using drawtest::Rgba;
using engine::core::LogLevel;
using engine::ui::Image;

struct UiDrawerTest : drawtest::DrawTest {
    Image& ImageAt(engine::scene::SceneObject& parent, glm::vec2 min, glm::vec2 size, glm::vec4 color) {
        auto& image = Element(parent, "Image", min, size).AddComponent<Image>();
        image.Color = color;
        return image;
    }

    // Pixels in a row of the frame, from x0 to x1, whose red or green channel is strong.
    static int CountStrong(const frontend::PixelImage& frame, int channelShift, int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = At(frame, x, y);
                // Colours are packed with red in the top byte, then green, then blue, so a shift
                // of 24 picks red and 16 picks green.
                const int value = static_cast<int>((p >> channelShift) & 0xFF);
                const int others = static_cast<int>(((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF)) - value;
                // A pixel counts only when its channel clearly outweighs the other two together.
                // Yellow (255, 255, 0) has 255 in the others, so the coin between the letters
                // counts as neither red nor green.
                if (value > 150 && others < 100) ++count;
            }
        }
        return count;
    }
};

TEST_F(UiDrawerTest, ImagesShowTheirFillAmountAndTheGroupsAlpha) {
    struct Case {
        const char* name;
        float fill;
        float groupAlpha;
        std::uint32_t left, right;
    };
    // The image spans 100 to 200 across, so a fill of 0.5 ends at 150, between the points read at
    // 110 and 190. White at alpha 0.5 over black gives 127.5, rounded to 128.
    const Case cases[] = {
        {"whole", 1, 1, Rgba(255, 255, 255), Rgba(255, 255, 255)},
        {"half filled from the left", 0.5F, 1, Rgba(255, 255, 255), Rgba(0, 0, 0)},
        {"empty", 0, 1, Rgba(0, 0, 0), Rgba(0, 0, 0)},
        {"faded by its group", 1, 0.5F, Rgba(128, 128, 128), Rgba(128, 128, 128)},
        {"hidden group", 1, 0, Rgba(0, 0, 0), Rgba(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // The panel covers the whole canvas, so the image's position in it is also its position in
        // the frame.
        auto& panel = Element(*canvasObject, "Panel", {0, 0}, {drawtest::Width, drawtest::Height});
        panel.AddComponent<engine::ui::CanvasGroup>().Alpha = c.groupAlpha;
        ImageAt(panel, {100, 100}, {100, 50}, {1, 1, 1, 1}).FillAmount = c.fill;
        const auto frame = Frame();
        EXPECT_EQ(At(frame, 110, 125), c.left) << c.name;
        EXPECT_EQ(At(frame, 190, 125), c.right) << c.name;
        // Each case removes its panel and ends the scene's frame, so the next one doesn't draw
        // over what is left of this one.
        panel.Destroy();
        scene->EndFrame();
    }
}

TEST_F(UiDrawerTest, AScrollViewClipsItsContentAndChildrenDrawOverTheirParent) {
    auto& view = Element(*canvasObject, "View", {100, 100}, {100, 100});
    view.AddComponent<engine::ui::ScrollRect>();
    // Placed from the view's corner at (100, 100), the content spans 50 to 250 both ways and
    // sticks out 50 pixels on each side of the view.
    auto& content = ImageAt(view, {-50, -50}, {200, 200}, {1, 0, 0, 1});
    // Its corner is at 50 + 50 = 100, so it covers 100 to 120, just inside the view's corner.
    ImageAt(content.GetObject(), {50, 50}, {20, 20}, {0, 0, 1, 1});
    // A sibling that comes after the view and lies outside it; a clip left on would hide it.
    ImageAt(*canvasObject, {0, 0}, {20, 20}, {0, 1, 0, 1});
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 150, 150), Rgba(255, 0, 0)) << "content inside the view";
    EXPECT_EQ(At(frame, 90, 150), Rgba(0, 0, 0)) << "content left of the view is clipped";
    EXPECT_EQ(At(frame, 150, 205), Rgba(0, 0, 0)) << "content above the view is clipped";
    EXPECT_EQ(At(frame, 110, 110), Rgba(0, 0, 255)) << "the child over its parent";
    EXPECT_EQ(At(frame, 10, 10), Rgba(0, 255, 0)) << "the clip ends with the view";
}

TEST_F(UiDrawerTest, TextRunsKeepTheirColoursAndInlineSpritesSitBetweenThem) {
    WriteSprite("Coin", 8, 8, Rgba(255, 255, 0));
    // A new drawer, made once the coin's picture is in the folder.
    drawer = MakeDrawer();
    auto& text = Element(*canvasObject, "Label", {0, 200}, {drawtest::Width, 80}).AddComponent<engine::ui::Text>();
    text.FontSize = 40;
    text.SetText("<color=red>MMM</color><sprite name=\"Coin\"><color=#00FF00>MMM</color>");
    const auto frame = Frame();
    // The line is centred: red letters left of the middle, green ones right of it, the coin between.
    EXPECT_GT(CountStrong(frame, 24, 0, 160, 200, 280), 50);
    // Each colour must be missing from the other's side. The strip from 160 to 200 is left out of
    // the counts because the coin sits there.
    EXPECT_EQ(CountStrong(frame, 24, 200, 360, 200, 280), 0);
    EXPECT_GT(CountStrong(frame, 16, 200, 360, 200, 280), 50);
    EXPECT_EQ(CountStrong(frame, 16, 0, 160, 200, 280), 0);
    EXPECT_EQ(At(frame, 180, 240), Rgba(255, 255, 0)) << "the coin in the middle";
}

TEST_F(UiDrawerTest, AMissingFontWarnsOnceAndTextsStillShowAsBoxes) {
    engine::core::RecordingLog log;
    // Replaces the drawer with one whose text font file doesn't exist.
    drawer = MakeDrawer(sprites / "NoSuchFont.ttf");
    auto& text = Element(*canvasObject, "Label", {0, 200}, {drawtest::Width, 80}).AddComponent<engine::ui::Text>();
    text.FontSize = 40;
    text.Color = {1, 0, 0, 1};
    text.SetText("Hello");
    // Two frames with one warning between them show that the missing font isn't reported again on
    // each draw.
    Frame();
    const auto frame = Frame();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFont.ttf"));
    // A low bound that only asks for something red in the label's area, not for an exact box size.
    EXPECT_GT(CountStrong(frame, 24, 0, drawtest::Width, 200, 280), 20) << "the boxes are in the text's colour";
}

} // namespace
