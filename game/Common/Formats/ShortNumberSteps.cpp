/*
 * Finds the letter that suits a number and splits a value into its whole part and first decimal,
 * which a caller can add up again for display.
 */
#include "Common/Formats/ShortNumberSteps.h"

#include <cmath>

namespace Common::Formats {

std::vector<PostfixNumberInfo> ShortNumberSteps::MakeLetterTable() {
    return {{"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}};
}

double ShortNumberSteps::GetWholeNumber(double v) { return std::trunc(v); }

double ShortNumberSteps::GetLastDoubleNumber(double x) {
    const double up = std::ceil(x);
    return up - x <= 0.0000001 ? up : std::floor(x);
}

// The tolerance keeps 1.2 at 0.2, though its fraction times ten is 1.9999999999999996. A fraction
// of 0.999999999 gives 1, a carry into the whole part.
double ShortNumberSteps::GetFractionalNumber(double v) { return GetLastDoubleNumber((v - std::trunc(v)) * 10) / 10; }

bool ShortNumberSteps::IsNeedDigitAfterComma(double v) { return GetFractionalNumber(v) != 0; }

const PostfixNumberInfo* ShortNumberSteps::GetPostfixInfoFromValue(const std::vector<PostfixNumberInfo>& table,
                                                                   double threshold, double v) {
    if (!(v >= threshold)) return nullptr;
    const PostfixNumberInfo* found = nullptr;
    // The last match wins, so the table must run from smallest to largest.
    for (const PostfixNumberInfo& info : table) {
        if (info.Value <= v) found = &info;
    }
    return found;
}

} // namespace Common::Formats
