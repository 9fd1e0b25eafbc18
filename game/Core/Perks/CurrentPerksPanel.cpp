/*
 * Shows a list of perks as cells and, when a cell is clicked, the details of its perk in a pop-up.
 * Setup stores the parts, Init clears what the container held, and SetContent makes the cells that
 * are lacking and reuses the rest. A click travels from the cell to OnCellClicked, which hands the
 * perk and the cell's position to the pop-up.
 */
#include "Core/Perks/CurrentPerksPanel.h"

#include "Common/Utils/Helper.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <utility>

namespace Core::Perks {

using ::Common::Utils::Helper;
using PlayerLevels::UISelectPerkCell;

void PerkInfoPopUpCell::Setup(engine::ui::Text* titleText, engine::ui::Text* descriptionText) {
    _titleText = engine::scene::Handle<engine::ui::Text>(titleText);
    _descriptionText = engine::scene::Handle<engine::ui::Text>(descriptionText);
}

void PerkInfoPopUpCell::SetContent(const PerkConfig& perkConfig) {
    // Each text is optional: a missing one is skipped and the other is still set.
    if (auto* title = _titleText.Get()) title->SetText(perkConfig.Title);
    if (auto* description = _descriptionText.Get()) description->SetText(perkConfig.Description);
}

void PerkInfoPopupContent::Setup(PerkInfoPopUpCell* infoCell, engine::scene::SceneObject* activeView,
                                 engine::ui::Button* closeButton) {
    _infoCell = engine::scene::Handle<PerkInfoPopUpCell>(infoCell);
    _activeView = engine::scene::Handle<engine::scene::SceneObject>(activeView);
    if (closeButton != nullptr) _close = closeButton->OnClick.Connect([this] { Hide(); });
}

void PerkInfoPopupContent::SetContent(const PerkConfig& perkConfig, const glm::vec3& position) {
    if (auto* cell = _infoCell.Get()) {
        // Placed and filled before Show, so a hidden pop-up does not come up with the previous
        // perk's text.
        cell->GetTransform().SetPosition(position);
        cell->SetContent(perkConfig);
    }
    Show();
}

// The view and the cell are switched separately, so the cell follows even if it is not a child of
// the view.
void PerkInfoPopupContent::SetShown(bool shown) {
    Helper::SafeSetActive(_activeView.Get(), shown);
    if (auto* cell = _infoCell.Get()) Helper::SafeSetActive(&cell->GetObject(), shown);
}

void CurrentPerksPanel::Setup(engine::scene::TemplateRegistry* templates, std::string cellTemplate,
                              engine::scene::Transform* container, PerkInfoPopupContent* perkInfoPopupContent) {
    _templates = templates;
    _perkCellPrefab = std::move(cellTemplate);
    _perkCellContainer = engine::scene::Handle<engine::scene::Transform>(container);
    _perkInfoPopupContent = engine::scene::Handle<PerkInfoPopupContent>(perkInfoPopupContent);
}

void CurrentPerksPanel::Init() {
    _wasInit = true;
    if (auto* container = _perkCellContainer.Get()) Helper::Clear(*container, 0);
    // These handles named cells in the container just emptied. Left in place, they would still
    // count towards the size in SetContent, which would then make too few new cells.
    _cells.clear();
    if (auto* popup = _perkInfoPopupContent.Get()) popup->Hide();
}

// Gone cells are left out and hidden ones are included, so an index here need not match one in the
// perk list.
std::vector<UISelectPerkCell*> CurrentPerksPanel::Cells() const {
    std::vector<UISelectPerkCell*> cells;
    for (const auto& cell : _cells) {
        if (auto* live = cell.Get()) cells.push_back(live);
    }
    return cells;
}

void CurrentPerksPanel::SetContent(const std::vector<PerkConfigPtr>* perkConfigs) {
    if (perkConfigs == nullptr) return;
    auto* container = _perkCellContainer.Get();
    // Makes just the shortfall: 2 cells and 5 perks give 3 new ones, 5 cells and 2 perks give
    // none. Without a registry or a container the loop does not run.
    while (_cells.size() < perkConfigs->size() && _templates != nullptr && container != nullptr) {
        auto& object = _templates->Instantiate(_perkCellPrefab, container);
        auto* cell = object.GetComponent<UISelectPerkCell>();
        if (cell == nullptr) throw std::logic_error("CurrentPerksPanel: " + _perkCellPrefab + " is not a perk cell");
        cell->SetActiveSelectView(false);
        _cells.emplace_back(cell);
    }
    // Goes over the cells, not the perks, to reach the surplus: with 5 cells and 2 perks, cells 0
    // and 1 are filled and 2 to 4 are hidden.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        auto* cell = _cells[i].Get();
        if (cell == nullptr) continue;
        const bool shown = i < perkConfigs->size();
        Helper::SafeSetActive(&cell->GetObject(), shown);
        if (shown) cell->SetContent((*perkConfigs)[i], [this](UISelectPerkCell& clicked) { OnCellClicked(clicked); });
    }
}

void CurrentPerksPanel::OnCellClicked(UISelectPerkCell& cell) {
    // Read from the cell at the click, so a reused cell gives the perk it holds now.
    const auto& perk = cell.PerkConfig();
    if (!perk) return;
    if (auto* popup = _perkInfoPopupContent.Get()) popup->SetContent(*perk, cell.GetTransform().GetPosition());
}

} // namespace Core::Perks
