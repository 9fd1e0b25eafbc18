/*
 * Turns an item stack into text, as count and id or as icon and short number.
 */
#include "Inventories/ItemData.h"

#include "Common/Formats/NumberFormatUtils.h"

#include <fmt/format.h>

namespace Inventories {

std::string ItemData::ToString() const { return fmt::format("{} {}", Count, Config ? Config->Id : ""); }

std::string ItemData::ToStringWithIcon(const ItemConfig& config, double count, std::string_view separator,
                                       bool isFirstCount) {
    const std::string countText = Common::Formats::NumberFormatUtils::GetStringFromDouble(count);
    const std::string icon = config.GetIconString();
    // With separator "x" and a count shown as 5, true gives 5x before the icon and false gives x5
    // after it.
    return isFirstCount ? countText + std::string(separator) + icon : icon + std::string(separator) + countText;
}

std::string ItemData::ToStringWithIcon(std::string_view separator, bool isFirstCount) const {
    // Without a config there is no icon to join, so separator and isFirstCount have no effect.
    if (!Config) return Common::Formats::NumberFormatUtils::GetStringFromDouble(Count);
    return ToStringWithIcon(*Config, Count, separator, isFirstCount);
}

} // namespace Inventories
