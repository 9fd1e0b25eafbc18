#pragma once
#include <string>

namespace UI::Tooltips {

// Texts and template of the lobby's tooltips, stored in the resources as "TooltipsConfig".
struct TooltipsConfig {
    static constexpr const char* Path = "TooltipsConfig";

    // {0} is the item's title.
    std::string NotEnoughItemTooltipTextFormat = "Need more {0}";
    std::string AdsNotReadyTooltipText = "Ads not ready";
    // The tooltip cell's template in the interface host; empty shows nothing.
    std::string CellPrefab = "TooltipCell";

    template <class V>
    void Fields(V& v) {
        v("NotEnoughItemTooltipTextFormat", NotEnoughItemTooltipTextFormat);
        v("AdsNotReadyTooltipText", AdsNotReadyTooltipText);
        v("CellPrefab", CellPrefab);
    }
};

} // namespace UI::Tooltips
