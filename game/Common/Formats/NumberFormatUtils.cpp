/*
 * Builds short texts for counts, remaining time and prices from before a discount. The count form
 * looks up a step in a shared letter table, divides by its value and cuts the decimals; the time
 * and price forms go to NumberText directly.
 */
#include "Common/Formats/NumberFormatUtils.h"

#include "Common/Formats/NumberText.h"
#include "Common/Formats/ShortNumberSteps.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Common::Formats {

const std::vector<PostfixNumberInfo>& NumberFormatUtils::Postfixes() {
    // Built at the first call and shared by later ones.
    static const std::vector<PostfixNumberInfo> table = ShortNumberSteps::MakeLetterTable();
    return table;
}

std::string NumberFormatUtils::GetStringFromDouble(double value) {
    const PostfixNumberInfo* info = ShortNumberSteps::GetPostfixInfoFromValue(Postfixes(), LetterThreshold, value);
    if (info == nullptr) return NumberText::Pattern(ShortNumberSteps::GetWholeNumber(value), "0");
    const double v = value / info->Value;
    // For 12,345 the quotient 12.345 is cut to 12.3 before formatting, so the pattern has nothing
    // left to round up.
    const double shown = ShortNumberSteps::GetWholeNumber(v) + ShortNumberSteps::GetFractionalNumber(v);
    return NumberText::Pattern(shown, ShortNumberSteps::IsNeedDigitAfterComma(v) ? "0.0" : "0") + info->Symbol;
}

std::string NumberFormatUtils::GetHoursMinutesSecondsFormatTime(std::int64_t secondsLeft) {
    // The hours go through single precision, as the shop's timers always have.
    const auto hours = static_cast<std::int64_t>(static_cast<float>(secondsLeft) / 3600.0f);
    // For 3,725 seconds hours is 1, so 125 seconds remain here and give 2 minutes.
    const std::int64_t minutes = (secondsLeft - hours * 3600) / 60;
    const std::int64_t seconds = secondsLeft % 60;
    return NumberText::Integer(hours, 2) + ":" + NumberText::Integer(minutes, 2) + ":" +
           NumberText::Integer(seconds, 2);
}

std::string NumberFormatUtils::GetOldPrice(double currentPrice, float discountPercent) {
    if (currentPrice <= 0) return "";
    if (discountPercent <= 0 || discountPercent >= 100) {
        engine::core::Log::Error("discountPercent = " + NumberText::Default(discountPercent));
        return "";
    }
    // The check above keeps out 100, which would make this share 0 and the next line a division by
    // zero. 4.99 at 50 % gives 9.98, floored to 9, then 9.99.
    const float kept = 1 - discountPercent / 100;
    return NumberText::Default(std::floor(currentPrice / static_cast<double>(kept)) + 0.99);
}

std::string NumberFormatUtils::GetOldPriceString(double currentPrice, float discountPercent,
                                                 std::string_view isoCurrencyCode) {
    return GetOldPrice(currentPrice, discountPercent) + " " + std::string(isoCurrencyCode);
}

} // namespace Common::Formats
