/*
 * Has the game write screenshots from a script and reads the PNG files back to judge their pixels.
 * The tests never compare with a stored picture: they count distinct colours or compare two
 * pixels, so a change in the artwork does not break them. The last two tests cover failure, where
 * the script must stop with exit code 1 and an error that starts with the number of the failing
 * script line.
 */
#include "GameProcess.h"

#include "frontend/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// Each size gets its own launch and folder, and the same touch is placed in both, so the picture
// has to follow the size that was asked for.
TEST(Screenshot, HeadlessRunSavesTheFrameAtTheLogicalSizeWithTheTouchWhereItIs) {
    struct Case {
        const char* name;
        const char* sizeFlag;
        int width, height;
    };
    // An empty flag leaves the size to the game. The second size is half the first in both
    // directions, so it keeps the same shape.
    const Case cases[] = {
        {"phone size by default", "", 720, 1280},
        {"a size of its own", "--window-size 360x640", 360, 640},
    };
    for (const auto& c : cases) {
        TempDir dir(std::string("screenshot-") + std::to_string(c.width));
        const auto shot = (dir.Path() / "shot.png").string();
        // The finger goes down before the screenshot and up only after it, so it is still held
        // when the picture is taken, and the frame between lets the touch take effect. Script
        // heights count from the bottom: 500 is row 1280 - 1 - 500 = 779 of the large picture and
        // row 139 of the small one.
        const auto script = dir.WriteScript("play.txt", "frames 5\n"
                                                        "down 90 500\n"
                                                        "frames 1\n"
                                                        "screenshot " + shot + "\n"
                                                        "up 90 500\n"
                                                        "quit\n");
        const auto result = RunGame(std::string(c.sizeFlag) + " --data-dir '" + dir.Path().string() + "' --script '" +
                                    script + "'");
        EXPECT_EQ(result.ExitCode, 0) << c.name << '\n' << result.Output;
        EXPECT_NE(result.Output.find("[message] Screenshot " + shot), std::string::npos) << result.Output;

        const auto image = frontend::ReadPng(shot);
        // Stops here when the file is missing or can't be read, because every line below looks
        // into the picture.
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(image->Width, c.width) << c.name;
        EXPECT_EQ(image->Height, c.height) << c.name;
        std::set<std::uint32_t> colours;
        // Every fourth pixel in both directions is enough to tell a picture from a blank one: 180
        // x 320 = 57600 samples at the default size instead of 921600.
        for (int y = 0; y < image->Height; y += 4) {
            for (int x = 0; x < image->Width; x += 4) colours.insert(image->PixelAt(x, y));
        }
        EXPECT_GT(colours.size(), 1U) << c.name << ": the picture is blank";
        // The finger is 500 pixels from the bottom; the picture's rows run from the top.
        EXPECT_NE(image->PixelAt(90, c.height - 1 - 500), image->PixelAt(c.width - 1, 0)) << c.name;
    }
}

// A reward choice window shows the coin pouch's icon: a coloured picture from the icon font, and no
// picture the window shows falls back to a flat stand-in.
TEST(Screenshot, AnItemIconIsAColouredPicture) {
    // The icon's colours come from this font, so on a machine without it the test is skipped
    // instead of failed.
    if (!std::filesystem::exists(TB_GLYPH_FONT)) {
        GTEST_SKIP() << "the glyph font " TB_GLYPH_FONT " is not installed (scripts/setup installs fonts-noto-color-emoji)";
    }
    TempDir dir("screenshot-icon");
    const auto shot = (dir.Path() / "shot.png").string();
    // Two choices are offered, and the coin is listed first because the pixels read below are
    // those of the first cell.
    const auto choice = dir.WriteScript("choice.json", R"([{"$type": "SelectRewardManually", "SelectRewardDatas": [
        {"Title": "Coin pouch", "Icon": "coin", "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 5}]}]},
        {"Title": "Gem pouch", "Icon": "gem", "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Hard", "Count": 7}]}]}]}])");
    // The second wait lets the choice window open before the picture is taken.
    const auto script = dir.WriteScript("play.txt", "seconds 1\n"
                                                    "grant " + choice + "\n"
                                                    "seconds 1\n"
                                                    "screenshot " + shot + "\n"
                                                    "quit\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Covers every picture drawn during the run, the gem's icon included, while the colour count
    // below looks at the coin alone.
    EXPECT_EQ(result.Output.find("drawn as a flat shape"), std::string::npos) << result.Output;

    const auto image = frontend::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    // The positions below are worked out for this width at scale 1; at another size they would
    // point beside the icon.
    ASSERT_EQ(image->Width, 720);
    // The first cell (560 x 150) is centred 200 pixels above the screen's middle at scale 1, its
    // 110-pixel icon 200 pixels left of the cell's centre: rows counted from the top.
    const int left = 360 - 200 - 55;
    // 360 and 640 are the middle of the 720 x 1280 picture and 55 is half the icon, so left is 105
    // and top is 385. The square read covers columns 105 to 214 and rows 385 to 494.
    const int top = 640 - 200 - 55;
    std::set<std::uint32_t> colours;
    for (int y = top; y < top + 110; ++y) {
        for (int x = left; x < left + 110; ++x) colours.insert(image->PixelAt(x, y));
    }
    // A flat box, even with a border or a label over it, has few colours, while a shaded glyph has
    // many, so the limit needs no exact count.
    EXPECT_GT(colours.size(), 50U) << "the coin icon is a flat box";
}

// The game runs on a copy of the resources, so the broken table never touches the folder the other
// tests use.
TEST(Screenshot, ABadIconTableStopsTheScriptNamingFileAndKey) {
    TempDir dir("screenshot-bad-icons");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    const auto table = resources / "Sprites" / "SpriteGlyphs.json";
    // The stream is a temporary: it replaces the old table and is closed at the end of this
    // statement, so the file is complete before the game starts.
    std::ofstream(table) << R"({"Glyphs": {"coin": "a coin"}})";
    const auto script = dir.WriteScript("play.txt", "frames 2\nscreenshot " + (dir.Path() / "shot.png").string() + "\n");
    const auto result = RunGame("--resources '" + resources.string() + "' --data-dir '" + dir.Path().string() +
                                "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 1) << result.Output;
    EXPECT_NE(result.Output.find("script:2: " + table.string() + ": \"Glyphs.coin\""), std::string::npos)
        << result.Output;
}

TEST(Screenshot, ABadFileStopsTheScript) {
    TempDir dir("screenshot-bad");
    struct Case {
        const char* line;
        const char* error;
    };
    // The first two fail on the form of the command, with no name and with a wrong ending. The
    // third has a good form and fails only when the file is written.
    const Case cases[] = {
        {"screenshot", "script:1: usage: screenshot FILE.png"},
        {"screenshot picture.jpg", "script:1: usage: screenshot FILE.png"},
        {"screenshot /no/such/folder/shot.png", "script:1: screenshot: can't write /no/such/folder/shot.png"},
    };
    for (const auto& c : cases) {
        const auto script = dir.WriteScript("play.txt", std::string(c.line) + "\n");
        const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
        EXPECT_EQ(result.ExitCode, 1) << c.line << '\n' << result.Output;
        EXPECT_NE(result.Output.find(c.error), std::string::npos) << result.Output;
    }
}

} // namespace
