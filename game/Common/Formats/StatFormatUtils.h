#pragma once
#include "Common/Formats/ShortNumberSteps.h"

#include <string>
#include <vector>

namespace Common::Formats {

// Short forms of the character's stat values in the run's interface.
class StatFormatUtils {
public:
    // Below 1,000: two decimals when asked (12.346 gives 12.35), else whole. From 1,000: one
    // truncated decimal of the lettered value, shown with 2, 1 or 0 decimals for values from 1,
    // 10 and 100 (1,234 gives 1.20K, 12,345 gives 12.3K, 123,960 gives 124K).
    [[nodiscard]] static std::string GetStringFromDouble(double value, bool showDecimalPartForSmallNumbers);

    [[nodiscard]] static const std::vector<PostfixNumberInfo>& Postfixes();

    static constexpr double LetterThreshold = 1000;
};

} // namespace Common::Formats
