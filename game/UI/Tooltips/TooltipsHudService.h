#pragma once
#include "Infrastructure/AssetProvider.h"
#include "UI/Tooltips/TooltipCell.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"

#include <string>
#include <vector>

namespace Inventories {
class ItemConfig;
}

namespace UI::Tooltips {

// Shows the lobby's short messages as tooltips under the host's tooltip holder; each removes itself
// when its animation ends, and any number may be up at once.
class TooltipsHudService {
public:
    using Deps = engine::di::Deps<UIMainService, Infrastructure::AssetProvider>;
    TooltipsHudService(UIMainService& uiMainService, Infrastructure::AssetProvider& assetProvider)
        : _uiMainService(uiMainService), _assetProvider(assetProvider) {}

    // Nothing without a tooltip template.
    void ShowTooltip(const std::string& text);
    // "Need more <title>" by the configured format; nothing without an item.
    void ShowNotEnoughItem(const Inventories::ItemConfig* itemConfig);
    void ShowAdsNotReady();
    void OnCellDestroyed(TooltipCell& cell);

    // The tooltips up now, oldest first.
    [[nodiscard]] const std::vector<TooltipCell*>& Cells() const { return _cells; }

private:
    UIMainService& _uiMainService;
    Infrastructure::AssetProvider& _assetProvider;
    std::vector<TooltipCell*> _cells;
};

} // namespace UI::Tooltips
