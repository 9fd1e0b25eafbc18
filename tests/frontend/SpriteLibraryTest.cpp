/*
 * Checks which picture a sprite name ends up as: a picture file first, then a glyph from the
 * table, and otherwise a plain box in the image's colour. The fixture writes a small glyph table
 * into the sprites folder and builds a drawer on it. Tests place icons, draw frames and judge them
 * by single pixels or by how many colours and painted pixels an area holds. Problems must be
 * logged once, however many icons or frames meet them.
 */
#include "frontend/SpriteLibrary.h"

#include "DrawTestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <set>

namespace {

using drawtest::Rgba;
using engine::core::LogLevel;

// The sprites folder holds a glyph table naming a coin and a frame; icons come from the glyph font.
struct SpriteLibraryTest : drawtest::DrawTest {
    void SetUp() override {
        DrawTest::SetUp();
        // A skip inside SetUp also keeps the test body from running, so the tests below can rely
        // on the font.
        if (!std::filesystem::exists(TB_GLYPH_FONT)) {
            GTEST_SKIP() << "the glyph font " TB_GLYPH_FONT " is not installed (scripts/setup installs fonts-noto-color-emoji)";
        }
        // U+E000 is a private-use code point: valid in the table, so loading succeeds, but with no
        // glyph in the font. It makes "lost" fail only when its picture is looked up.
        std::ofstream(sprites / frontend::SpriteGlyphs::FileName)
            << R"({"Glyphs": {"coin": "U+1FA99", "lost": "U+E000"}, "Shapes": ["frame"]})";
        // The drawer is made again now that the table is in the folder.
        drawer = MakeDrawer();
    }

    // Builds a drawer on the same sprites folder but with a glyph font of the caller's choice, so
    // a test can name one that doesn't exist.
    [[nodiscard]] std::unique_ptr<frontend::FrameDrawer> DrawerWithGlyphFont(std::filesystem::path font) const {
        frontend::DrawSettings settings;
        settings.SpritesFolder = sprites;
        settings.GlyphFontFile = std::move(font);
        settings.Background = {0, 0, 0, 1};
        return std::make_unique<frontend::FrameDrawer>(drawtest::Width, drawtest::Height, settings);
    }

    engine::ui::Image& Icon(const char* sprite, glm::vec2 min, glm::vec2 size) {
        auto& image = Element(*canvasObject, sprite, min, size).AddComponent<engine::ui::Image>();
        image.SpriteName = sprite;
        return image;
    }

    // Distinct colours and pixels unlike the black background inside a rectangle of the frame.
    static std::pair<size_t, int> Look(const frontend::PixelImage& frame, int x0, int y0, int x1, int y1) {
        // The upper bounds x1 and y1 are left out, so neighbouring areas don't share pixels.
        std::set<std::uint32_t> colours;
        int painted = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = At(frame, x, y);
                colours.insert(p);
                if (p != Rgba(0, 0, 0)) ++painted;
            }
        }
        return {colours.size(), painted};
    }
};

TEST_F(SpriteLibraryTest, AnIconIsAManyColouredGlyphThatKeepsItsShapeInAWideRectangle) {
    engine::core::RecordingLog log;
    // The rectangle spans 40 to 320 across and is 100 high, so a square icon centred in it covers
    // 130 to 230.
    Icon("coin", {40, 100}, {280, 100});
    const auto frame = Frame();
    const auto [colours, painted] = Look(frame, 130, 100, 230, 200);
    EXPECT_GT(colours, 50U) << "a coloured picture, not a flat box";
    // More than half of the square's 10000 pixels; a round coin leaves the corners black.
    EXPECT_GT(painted, 100 * 100 / 2) << "the coin fills most of its square";
    // Both side checks stop 10 pixels short of the square, at 120 and 240, so soft edges don't
    // matter.
    EXPECT_EQ(Look(frame, 40, 100, 120, 200).second, 0) << "nothing left of the centred square";
    EXPECT_EQ(Look(frame, 240, 100, 320, 200).second, 0) << "nothing right of it";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SpriteLibraryTest, APictureFileWinsOverTheGlyph) {
    WriteSprite("coin", 8, 8, Rgba(255, 0, 255));
    // A new drawer, made once the picture is in the folder.
    drawer = MakeDrawer();
    Icon("coin", {100, 100}, {100, 100});
    const auto frame = Frame();
    // The two points lie near opposite corners of the 100 to 200 square, so the 8 x 8 picture must
    // be stretched to reach both.
    EXPECT_EQ(At(frame, 110, 110), Rgba(255, 0, 255));
    EXPECT_EQ(At(frame, 190, 190), Rgba(255, 0, 255)) << "the picture stretches over the whole rectangle";
}

TEST_F(SpriteLibraryTest, UnknownNamesAndMissingGlyphsWarnOnceShapesStayQuiet) {
    engine::core::RecordingLog log;
    Icon("frame", {0, 0}, {50, 50}).Color = {0, 0, 1, 1};
    Icon("ghost", {100, 0}, {50, 50}).Color = {1, 0, 0, 1};
    Icon("lost", {200, 0}, {50, 50}).Color = {0, 1, 0, 1};
    // The first frame is thrown away; drawing twice shows that a warning isn't repeated for each
    // frame.
    Frame();
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 25, 25), Rgba(0, 0, 255)) << "a shape in the image's colour";
    EXPECT_EQ(At(frame, 125, 25), Rgba(255, 0, 0)) << "the stand-in for a name the table lacks";
    EXPECT_EQ(At(frame, 225, 25), Rgba(0, 255, 0)) << "the stand-in for a glyph the font lacks";
    // One each for "ghost" and "lost"; "frame" is listed as a shape, so its plain box is intended.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ghost\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"lost\""));
}

TEST_F(SpriteLibraryTest, AMissingGlyphFontWarnsOnceAndIconsShowAsStandIns) {
    engine::core::RecordingLog log;
    drawer = DrawerWithGlyphFont(sprites / "NoSuchEmoji.ttf");
    Icon("coin", {100, 100}, {50, 50}).Color = {1, 1, 0, 1};
    Icon("coin", {200, 100}, {50, 50}).Color = {1, 1, 0, 1};
    Frame();
    const auto frame = Frame();
    EXPECT_EQ(At(frame, 125, 125), Rgba(255, 255, 0));
    EXPECT_EQ(At(frame, 225, 125), Rgba(255, 255, 0));
    // Two icons over two frames need the font four times but give one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchEmoji.ttf"));
}

TEST_F(SpriteLibraryTest, TextSpriteTagsAndSceneObjectsDrawTheGlyphToo) {
    auto& text = Element(*canvasObject, "Label", {0, 400}, {drawtest::Width, 80}).AddComponent<engine::ui::Text>();
    text.FontSize = 60;
    // At font size 60 the coin sits in the middle of the label, around (180, 440), which is the
    // area sampled below.
    text.SetText("<sprite name=\"coin\">");
    // One world unit (100 pixels here) around the screen's centre.
    auto& object = scene->CreateObject("Coin");
    object.AddComponent<engine::scene::Renderer>().SpriteName = "coin";
    const auto frame = Frame();
    EXPECT_GT(Look(frame, 150, 410, 210, 470).first, 30U) << "the inline coin";
    // One unit around the centre (180, 320) covers 130 to 230 across and 270 to 370 up.
    EXPECT_GT(Look(frame, 130, 270, 230, 370).first, 50U) << "the scene's coin";
    // This strip ends 5 pixels before the coin's left edge at 130; the next starts 5 pixels after
    // its right edge at 230.
    EXPECT_EQ(Look(frame, 100, 270, 125, 370).second, 0) << "the scene's coin is one unit across";
    EXPECT_EQ(Look(frame, 235, 270, 260, 370).second, 0) << "the scene's coin is one unit across";
}

} // namespace
