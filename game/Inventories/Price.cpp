/*
 * Writes a price as one line of rich text, stack by stack in list order. Both forms ask the
 * inventory whether each stack is covered and let the answer pick a colour, but neither spends
 * anything. An empty price gives an empty string.
 */
#include "Inventories/Price.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Formats/NumberFormatUtils.h"
#include "Common/Formats/NumberText.h"
#include "Common/Utils/Helper.h"
#include "Inventories/InventoryService.h"

#include <string_view>

namespace Inventories {

namespace {

// The short form's colours are fixed words the rich text reads, not the configured price colours.
std::string Coloured(std::string_view text, bool enough) {
    return std::string(enough ? "<color=white>" : "<color=red>") + std::string(text) + "</color>";
}

std::string IconOf(const ItemData& data) { return data.Config ? data.Config->GetIconString() : std::string(); }

} // namespace

std::string Price::ToStringWithColor(const InventoryService& inventoryService) const {
    std::string text;
    for (const auto& data : _itemDatas) {
        if (!text.empty()) text += ' ';
        const std::string piece = IconOf(data) + Common::Formats::NumberFormatUtils::GetStringFromDouble(data.Count);
        // The icon sits inside the colour tag together with the number.
        text += Coloured(piece, inventoryService.HasEnough(data));
    }
    return text;
}

std::string Price::ToStringWithCurrentValueAndColor(const InventoryService& inventoryService,
                                                    const Common::Configs::GameSettings& settings) const {
    std::string text;
    for (std::size_t i = 0; i < _itemDatas.size(); ++i) {
        const auto& data = _itemDatas[i];
        if (i > 0) text += ' ';
        // A stack with no config has no id to look up, so its held count shows as zero.
        const double held = data.Config ? inventoryService.GetItemCount(data.Config->Id) : 0.0;
        const auto& colour =
            inventoryService.HasEnough(data) ? settings.EnoughItemsPriceColor : settings.NotEnoughItemsPriceColor;
        // Only the held number is coloured. The needed one goes through a different formatter, so
        // the two sides need not be shortened alike.
        text += IconOf(data) +
                Common::Utils::Helper::AddColor(Common::Formats::NumberFormatUtils::GetStringFromDouble(held), colour) +
                "/" + Common::Formats::NumberText::Default(data.Count);
    }
    return text;
}

} // namespace Inventories
