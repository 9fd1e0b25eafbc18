/*
 * Holds an inclusive index rectangle, draws random rows and columns from it and wraps outside
 * values back in.
 */
#pragma once
#include "engine/core/Random.h"

namespace Core::Quadrels {

// An inclusive rectangle of rows (X) and columns (Y); values outside wrap round into it.
class FieldBounds {
public:
    // Takes both minimums before both maximums, while the fields pair them by axis; all are int,
    // so a mix-up would still compile.
    FieldBounds(int xMinIndex, int yMinIndex, int xMaxIndex, int yMaxIndex)
        : XMinIndex(xMinIndex), XMaxIndex(xMaxIndex), YMinIndex(yMinIndex), YMaxIndex(yMaxIndex) {}

    int XMinIndex;
    int XMaxIndex;
    int YMinIndex;
    int YMaxIndex;

    // The upper end of Range is exclusive, so the + 1 lets the last index be drawn.
    [[nodiscard]] int GetRandomX() const { return engine::core::Random::Range(XMinIndex, XMaxIndex + 1); }
    [[nodiscard]] int GetRandomY() const { return engine::core::Random::Range(YMinIndex, YMaxIndex + 1); }
    [[nodiscard]] int GetXSize() const { return XMaxIndex - XMinIndex + 1; }
    [[nodiscard]] int GetYSize() const { return YMaxIndex - YMinIndex + 1; }
    [[nodiscard]] int GetSafeX(int value) const { return GetSafeCoord(value, XMinIndex, XMaxIndex, GetXSize()); }
    [[nodiscard]] int GetSafeY(int value) const { return GetSafeCoord(value, YMinIndex, YMaxIndex, GetYSize()); }
    // Shifts by whole sizes: for 0 to 7, value 10 becomes 2 and -3 becomes 5. An empty range
    // returns minCoord, since a size of 0 would loop for ever.
    [[nodiscard]] static int GetSafeCoord(int value, int minCoord, int maxCoord, int sizeCoord) {
        if (sizeCoord <= 0) return minCoord;
        while (value < minCoord) value += sizeCoord;
        while (value > maxCoord) value -= sizeCoord;
        return value;
    }
};

} // namespace Core::Quadrels
