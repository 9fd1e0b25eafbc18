#pragma once
#include <string>
#include <vector>

namespace Common::Formats {

// One letter of the short number forms: "K" stands for a division by 1000.
struct PostfixNumberInfo {
    std::string Symbol;
    double Value = 1;
};

// The steps the count and stat short forms share: whole part, first decimal and letter lookup.
struct ShortNumberSteps {
    // K, M, B and T, smallest first.
    [[nodiscard]] static std::vector<PostfixNumberInfo> MakeLetterTable();

    // v truncated toward zero.
    [[nodiscard]] static double GetWholeNumber(double v);
    // ceil(x) when x sits within 1e-7 below it, else floor(x): 2.9999999 counts as 3.
    [[nodiscard]] static double GetLastDoubleNumber(double x);
    // The first decimal digit of v, truncated, as a tenth (12.39 gives 0.3).
    [[nodiscard]] static double GetFractionalNumber(double v);
    [[nodiscard]] static bool IsNeedDigitAfterComma(double v);
    // The last letter whose value is not above v; null below threshold.
    [[nodiscard]] static const PostfixNumberInfo* GetPostfixInfoFromValue(const std::vector<PostfixNumberInfo>& table,
                                                                          double threshold, double v);
};

} // namespace Common::Formats
