/*
 * Coordinates wrap into inclusive bounds: over 0 to 7, 9 gives 1, -3 gives 5 and 7 stays.
 */
#include "Core/Quadrels/FieldBounds.h"

#include <gtest/gtest.h>

namespace {

using Core::Quadrels::FieldBounds;

TEST(FieldBounds, ValuesWrapIntoTheBounds) {
    const FieldBounds bounds(0, 0, 7, 7);
    EXPECT_EQ(bounds.GetSafeX(9), 1);
    EXPECT_EQ(bounds.GetSafeX(-3), 5);
    EXPECT_EQ(bounds.GetSafeY(7), 7);
    EXPECT_EQ(FieldBounds::GetSafeCoord(12, 2, 4, 3), 3);
}

} // namespace
