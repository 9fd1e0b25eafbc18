/*
 * Writes a stat value either plainly or as a lettered number with one truncated decimal. The value
 * is divided by its letter's Value and cut to a tenth first; the pattern then rounds that cut
 * number, not the original.
 */
#include "Common/Formats/StatFormatUtils.h"

#include "Common/Formats/NumberText.h"
#include "Common/Formats/ShortNumberSteps.h"

namespace Common::Formats {

const std::vector<PostfixNumberInfo>& StatFormatUtils::Postfixes() {
    static const std::vector<PostfixNumberInfo> table = ShortNumberSteps::MakeLetterTable();
    return table;
}

std::string StatFormatUtils::GetStringFromDouble(double value, bool showDecimalPartForSmallNumbers) {
    const PostfixNumberInfo* info = ShortNumberSteps::GetPostfixInfoFromValue(Postfixes(), LetterThreshold, value);
    // Null covers everything below 1,000, negative values of any size included: -5,000 gets no
    // letter.
    if (info == nullptr) {
        return showDecimalPartForSmallNumbers ? NumberText::Pattern(value, "0.00")
                                              : NumberText::Pattern(ShortNumberSteps::GetWholeNumber(value), "0");
    }
    const double v = value / info->Value;
    const double whole = ShortNumberSteps::GetWholeNumber(v);
    // 12,390 gives v = 12.39, whole = 12 and shown = 12.3, so the pattern has no 9 left to round
    // up.
    const double shown = whole + ShortNumberSteps::GetFractionalNumber(v);
    const char* pattern = "0";
    if (whole >= 100) {
        pattern = "0";
    } else if (whole >= 10) {
        pattern = "0.0";
    } else if (whole >= 1) {
        pattern = "0.00";
    } else {
        pattern = ShortNumberSteps::IsNeedDigitAfterComma(v) ? "0.0" : "0";
    }
    return NumberText::Pattern(shown, pattern) + info->Symbol;
}

} // namespace Common::Formats
