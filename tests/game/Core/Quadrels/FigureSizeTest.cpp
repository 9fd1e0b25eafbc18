#include "Core/Quadrels/FigureSize.h"

#include <gtest/gtest.h>

namespace {

using Core::Quadrels::FigureSize;

TEST(FigureSize, OffsetsTruncateFromTheTopLeftPart) {
    // A part at (x0 + 2, z0 - 1) is row 1, column 2; a part slightly off its place truncates.
    const auto size = FigureSize::FromPartPoints({{0, 0}, {2, -1}, {1.9F, -0.99F}}, 1, 1);
    ASSERT_EQ(size.Coords.size(), 3U);
    EXPECT_EQ(size.Coords[0], glm::ivec2(0, 0));
    EXPECT_EQ(size.Coords[1], glm::ivec2(1, 2));
    EXPECT_EQ(size.Coords[2], glm::ivec2(0, 1));
    EXPECT_EQ(size.MaxRowCoord, 1);
    EXPECT_EQ(size.MaxColumnCoord, 2);
}

} // namespace
