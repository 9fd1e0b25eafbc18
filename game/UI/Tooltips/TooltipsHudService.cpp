/*
 * Shows lobby messages as tooltip cells and tracks each cell until it reports its end. The
 * specific messages take their text from the config and all pass through ShowTooltip.
 */
#include "UI/Tooltips/TooltipsHudService.h"

#include "Common/Formats/CompositeFormat.h"
#include "Inventories/ItemConfig.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace UI::Tooltips {

void TooltipsHudService::ShowTooltip(const std::string& text) {
    const auto& config = _assetProvider.Settings().TooltipsConfig;
    UIMain& uiMain = _uiMainService.GetUIMain();
    if (!config || config->CellPrefab.empty() || !uiMain.Templates().Has(config->CellPrefab)) return;
    // An interface built for the run sets no tooltips holder, so the host's own transform stands
    // in.
    engine::scene::Transform* holder = uiMain.TooltipsHolder();
    auto& object =
        uiMain.Templates().Instantiate(config->CellPrefab, holder != nullptr ? holder : &uiMain.GetTransform());
    auto* cell = object.GetComponent<TooltipCell>();
    if (cell == nullptr) {
        object.Destroy();
        return;
    }
    // The callback and the list entry must precede SetContent: a cell without an animation ends
    // inside that call and is removed from _cells at once.
    cell->Init([this](TooltipCell& ended) { OnCellDestroyed(ended); });
    _cells.push_back(cell);
    cell->SetContent(text);
}

void TooltipsHudService::ShowNotEnoughItem(const Inventories::ItemConfig* itemConfig) {
    const auto& config = _assetProvider.Settings().TooltipsConfig;
    if (itemConfig == nullptr || !config) return;
    // With the default format "Need more {0}", an item titled "Gems" gives "Need more Gems".
    ShowTooltip(Common::Formats::CompositeFormat::Format(config->NotEnoughItemTooltipTextFormat, {itemConfig->Title}));
}

void TooltipsHudService::ShowAdsNotReady() {
    if (const auto& config = _assetProvider.Settings().TooltipsConfig) ShowTooltip(config->AdsNotReadyTooltipText);
}

void TooltipsHudService::OnCellDestroyed(TooltipCell& cell) {
    _cells.erase(std::remove(_cells.begin(), _cells.end(), &cell), _cells.end());
}

} // namespace UI::Tooltips
