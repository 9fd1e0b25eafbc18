#include "GameProcess.h"

#include "frontend/PngFile.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using e2e::RunGame;
using e2e::TempDir;

TEST(Screenshot, HeadlessRunSavesTheFrameAtTheLogicalSizeWithTheTouchWhereItIs) {
    struct Case {
        const char* name;
        const char* sizeFlag;
        int width, height;
    };
    const Case cases[] = {
        {"phone size by default", "", 720, 1280},
        {"a size of its own", "--window-size 360x640", 360, 640},
    };
    for (const auto& c : cases) {
        TempDir dir(std::string("screenshot-") + std::to_string(c.width));
        const auto shot = (dir.Path() / "shot.png").string();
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
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(image->Width, c.width) << c.name;
        EXPECT_EQ(image->Height, c.height) << c.name;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < image->Height; y += 4) {
            for (int x = 0; x < image->Width; x += 4) colours.insert(image->PixelAt(x, y));
        }
        EXPECT_GT(colours.size(), 1U) << c.name << ": the picture is blank";
        // The finger is 500 pixels from the bottom; the picture's rows run from the top.
        EXPECT_NE(image->PixelAt(90, c.height - 1 - 500), image->PixelAt(c.width - 1, 0)) << c.name;
    }
}

TEST(Screenshot, ABadFileStopsTheScript) {
    TempDir dir("screenshot-bad");
    struct Case {
        const char* line;
        const char* error;
    };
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
