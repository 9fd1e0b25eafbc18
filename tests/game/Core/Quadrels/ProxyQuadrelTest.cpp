/*
 * Checks the board's plain geometry without a scene: a centre point and a config give the position
 * of a cell and the place and size of the outline over a whole row (true) or column (false). Rows
 * step towards smaller z and columns towards larger x, so cell (0, 0) has the least x and the
 * greatest z.
 */
#include "Core/Quadrels/ProxyQuadrel.h"


#include <gtest/gtest.h>

namespace {

using namespace Core::Quadrels;

TEST(ProxyQuadrel, DefaultGridCornersAndOutlinesLieRoundTheCentre) {
    const QuadrelConfig config;
    const glm::vec3 c{2, 1, -20};
    const glm::vec3 start = ProxyQuadrel::GetStartCellPosition(c, config);
    // Eight cells one unit apart put the outermost centres (8 - 1) / 2 = 3.5 from the middle.
    EXPECT_EQ(start, glm::vec3(c.x - 3.5F, c.y, c.z + 3.5F));
    EXPECT_EQ(ProxyQuadrel::GetCellPosition(start, 7, 7, config), glm::vec3(c.x + 3.5F, c.y, c.z - 3.5F));
    EXPECT_EQ(ProxyQuadrel::GetCenterLinePosition(true, 0, config, c), glm::vec3(c.x, 0.02F, c.z + 3.5F));
    EXPECT_EQ(ProxyQuadrel::GetLineSize(true, config), glm::vec2(8, 1));
    EXPECT_EQ(ProxyQuadrel::GetCenterLinePosition(false, 7, config, c), glm::vec3(c.x + 3.5F, 0.02F, c.z));
    EXPECT_EQ(ProxyQuadrel::GetLineSize(false, config), glm::vec2(1, 8));
}

TEST(ProxyQuadrel, OutlinesOfANonSquareGridLieOverTheirLines) {
    QuadrelConfig config;
    // x counts rows and y columns; unequal sides expose a swap of the two, which the 8 by 8
    // default would hide.
    config.FieldSize = {6, 10};
    const glm::vec3 c{0, 0, 0};
    const glm::vec3 start = ProxyQuadrel::GetStartCellPosition(c, config);
    for (int r = 0; r < 6; ++r) {
        EXPECT_FLOAT_EQ(ProxyQuadrel::GetCenterLinePosition(true, r, config, c).z,
                        ProxyQuadrel::GetCellPosition(start, r, 0, config).z);
    }
    for (int col = 0; col < 10; ++col) {
        EXPECT_FLOAT_EQ(ProxyQuadrel::GetCenterLinePosition(false, col, config, c).x,
                        ProxyQuadrel::GetCellPosition(start, 0, col, config).x);
    }
    EXPECT_EQ(ProxyQuadrel::GetLineSize(true, config), glm::vec2(10, 1));
    EXPECT_EQ(ProxyQuadrel::GetLineSize(false, config), glm::vec2(1, 6));
}

} // namespace
