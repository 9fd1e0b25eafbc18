/*
 * Writes an item's icon and needed count into a text element, optionally coloured by whether the
 * inventory holds enough. Setup stores the text and the settings, and UpdateView needs them on
 * each refresh.
 */
#include "Inventories/ItemCell.h"

#include "Common/Formats/NumberFormatUtils.h"
#include "Common/Utils/Helper.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemData.h"

#include "engine/ui/Text.h"

#include <utility>

namespace Inventories {

using Common::Formats::NumberFormatUtils;
using Common::Utils::Helper;

void ItemCell::Setup(engine::ui::Text* itemText, Settings settings) {
    _itemText = engine::scene::Handle<engine::ui::Text>(itemText);
    _separatorIconAndCount = std::move(settings.SeparatorIconAndCount);
    _showCurrentItemCount = settings.ShowCurrentItemCount;
    _overrideColor = settings.OverrideColor;
    _hasItemColor = settings.HasItemColor;
    _notHasItemColor = settings.NotHasItemColor;
}

void ItemCell::UpdateView(const ItemData& itemData, const InventoryService& inventoryService) {
    auto* text = _itemText.Get();
    // Covers a cell that was never set up as well as a text that has since been destroyed.
    if (text == nullptr) return;
    const std::string icon = itemData.Config ? itemData.Config->GetIconString() : std::string();
    if (!_overrideColor) {
        text->SetText(itemData.ToStringWithIcon(_separatorIconAndCount, false));
        return;
    }
    // Without a config the item counts as not held, so any positive need gets the colour for
    // missing items.
    const double held = itemData.Config ? inventoryService.GetItemCount(itemData.Config->Id) : 0.0;
    // Holding exactly the needed count is enough.
    const glm::vec4& colour = held >= itemData.Count ? _hasItemColor : _notHasItemColor;
    const std::string needed = NumberFormatUtils::GetStringFromDouble(itemData.Count);
    // With 3 held and 5 needed this shows the icon, the separator, a coloured 3 and then a plain
    // /5; the other branch shows just a coloured 5.
    if (_showCurrentItemCount) {
        text->SetText(icon + _separatorIconAndCount +
                      Helper::AddColor(NumberFormatUtils::GetStringFromDouble(held), colour) + "/" + needed);
    } else {
        text->SetText(icon + _separatorIconAndCount + Helper::AddColor(needed, colour));
    }
}

void ItemCell::SafeSetActive(bool isActive) {
    if (HasObject()) Helper::SafeSetActive(&GetObject(), isActive);
}

} // namespace Inventories
