/*
 * Checks how a fixed-size picture is fitted into an output of another size, and how window points
 * map back to screen points. The picture keeps its proportions and is centred, so spare room
 * becomes bars on two sides. Window points count from the top left and screen points from the
 * bottom left, so the mapping also flips y.
 */
#include "frontend/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using frontend::Letterbox;
using frontend::PixelRect;

TEST(Letterbox, FitsThePhonePictureWithBarsOnTheSpareSides) {
    struct Case {
        const char* name;
        int outputWidth, outputHeight;
        PixelRect viewport;
    };
    // The smaller of the two ratios sets the scale. For 1920 x 1080 that is 1080 / 1280 = 0.84375,
    // so the width is 720 * 0.84375 = 607.5, rounded to 608, and the left bar is (1920 - 608) / 2
    // = 656.
    const Case cases[] = {
        {"same size", 720, 1280, {0, 0, 720, 1280}},
        {"half size", 360, 640, {0, 0, 360, 640}},
        {"wide window: bars left and right", 1000, 1280, {140, 0, 720, 1280}},
        {"tall window: bars above and below", 360, 1000, {0, 180, 360, 640}},
        {"landscape desktop", 1920, 1080, {656, 0, 608, 1080}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Letterbox(720, 1280, c.outputWidth, c.outputHeight).Viewport(), c.viewport) << c.name;
    }
}

TEST(Letterbox, WindowPointsMapToScreenPixelsFromTheBottomLeft) {
    // Twice the logical size with 40-pixel bars on each side.
    const Letterbox box(360, 640, 800, 1280);
    struct Case {
        const char* name;
        glm::vec2 window, screen;
        bool onPicture;
    };
    // With scale 2, (758, 1278) gives x = (758 - 40) / 2 = 359 and y = (1280 - 1278) / 2 = 1.
    // Points on a bar still get a position, clamped to the picture's edge, and only Contains tells
    // them apart.
    const Case cases[] = {
        {"top left of the picture", {40, 0}, {0, 640}, true},
        {"centre", {400, 640}, {180, 320}, true},
        {"near the bottom right", {758, 1278}, {359, 1}, true},
        {"left bar clamps to the edge", {10, 300}, {0, 490}, false},
        {"right bar clamps to the edge", {790, 300}, {360, 490}, false},
    };
    for (const auto& c : cases) {
        const glm::vec2 screen = box.ToScreen(c.window);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.name;
        EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.name;
        EXPECT_EQ(box.Contains(c.window), c.onPicture) << c.name;
    }
}

TEST(Letterbox, AMinimisedWindowMapsEverythingToTheOrigin) {
    // A zero output gives a zero scale, which ToScreen must not divide by.
    const Letterbox box(720, 1280, 0, 0);
    EXPECT_EQ(box.Viewport().Width, 0);
    EXPECT_FALSE(box.Contains({0, 0}));
    EXPECT_EQ(box.ToScreen({5, 5}), glm::vec2(0, 0));
}

} // namespace
