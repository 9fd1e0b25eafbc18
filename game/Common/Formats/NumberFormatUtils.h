#pragma once
#include "Common/Formats/ShortNumberSteps.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Formats {

// Short forms of item counts and the shop's time and price texts.
class NumberFormatUtils {
public:
    // Counts below 10,000 whole (12.7 gives 12); from there one truncated decimal and a letter:
    // 12,345 gives 12.3K, 15,000 gives 15K, 999,999 gives 999.9K.
    [[nodiscard]] static std::string GetStringFromDouble(double value);
    // HH:MM:SS with at least two digits each: 3,725 gives 01:02:05, 100 hours 100:00:00.
    [[nodiscard]] static std::string GetHoursMinutesSecondsFormatTime(std::int64_t secondsLeft);
    // The price before the discount, ending in .99 (4.99 at 50 % gives 9.99); "" for a price of 0
    // or less, and "" with an error in the log for a discount outside (0, 100).
    [[nodiscard]] static std::string GetOldPrice(double currentPrice, float discountPercent);
    // GetOldPrice, a space and the currency code.
    [[nodiscard]] static std::string GetOldPriceString(double currentPrice, float discountPercent,
                                                       std::string_view isoCurrencyCode);

    [[nodiscard]] static const std::vector<PostfixNumberInfo>& Postfixes();

    static constexpr double LetterThreshold = 10000;
};

} // namespace Common::Formats
