/*
 * Shows a perk offer in a fixed row of cells and gives the chosen perk to an entity. A cell
 * reports its click to the panel, which records the perk, marks the matching cells and reveals the
 * OK button. OK then adds the perk and calls the owning window back. Setup must run before
 * SetContent, because content goes into the cells that Setup stored; SetContent may be called
 * again for a new offer and clears the previous choice.
 */
#include "Core/PlayerLevels/UISelectPerksContent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/Perks/PerkService.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Core::PlayerLevels {

using ::Common::Utils::Helper;
using Perks::RarityType;

namespace {

template <class T>
engine::scene::Handle<T> HandleOf(T* target) {
    return target != nullptr ? engine::scene::Handle<T>(target) : engine::scene::Handle<T>();
}

} // namespace

void UISelectPerkCell::Setup(const Views& views) {
    _icon = HandleOf(views.Icon);
    _title = HandleOf(views.Title);
    _description = HandleOf(views.Description);
    _selectView = HandleOf(views.SelectView);
    _commonView = HandleOf(views.CommonView);
    _rareView = HandleOf(views.RareView);
    _legendaryView = HandleOf(views.LegendaryView);
    _mythicView = HandleOf(views.MythicView);
    if (views.Button != nullptr) {
        // Connected once, in Setup. The handler reads _onClicked at the time of the click, so
        // SetContent can replace the callback without reconnecting, and a cell without one ignores
        // the press.
        _click = views.Button->OnClick.Connect([this] {
            if (_onClicked) _onClicked(*this);
        });
    }
}

void UISelectPerkCell::SetContent(Perks::PerkConfigPtr perkConfig, std::function<void(UISelectPerkCell&)> onClicked) {
    _perkConfig = std::move(perkConfig);
    _onClicked = std::move(onClicked);
    // Unknown matches none of the four frames below, so a null perk hides them all.
    const RarityType rarity = _perkConfig ? _perkConfig->Rarity : RarityType::Unknown;
    if (_perkConfig) {
        if (auto* title = _title.Get()) title->SetText(_perkConfig->Title);
        if (auto* description = _description.Get()) description->SetText(_perkConfig->Description);
        if (auto* icon = _icon.Get()) icon->SpriteName = _perkConfig->Icon;
    }
    Helper::SafeSetActive(_commonView.Get(), rarity == RarityType::Common);
    Helper::SafeSetActive(_rareView.Get(), rarity == RarityType::Rare);
    Helper::SafeSetActive(_legendaryView.Get(), rarity == RarityType::Legendary);
    Helper::SafeSetActive(_mythicView.Get(), rarity == RarityType::Mythic);
}

void UISelectPerkCell::SetActiveSelectView(bool isActive) { Helper::SafeSetActive(_selectView.Get(), isActive); }

void UISelectPerksContent::Setup(std::vector<UISelectPerkCell*> cells, engine::ui::Button* okButton) {
    _selectPerkCells.clear();
    // A null cell still takes its slot, which keeps cell i paired with offer i. SetContent skips
    // it.
    for (auto* cell : cells) _selectPerkCells.push_back(HandleOf(cell));
    _okButton = HandleOf(okButton);
    if (okButton != nullptr) _okClick = okButton->OnClick.Connect([this] { OnOk(); });
}

void UISelectPerksContent::SetContent(const engine::ecs::PackedEntityWithWorld& entity,
                                      const std::vector<Perks::PerkConfigPtr>& perkConfigs,
                                      std::function<void()> onOkButtonClicked, Perks::PerkService* perkService) {
    _entity = entity;
    _onOkButtonClicked = std::move(onOkButtonClicked);
    _perkService = perkService;
    _selectedPerkConfig = nullptr;
    _confirmed = false;
    // Hidden until a cell is clicked, so OK is not on display before there is a choice to confirm.
    if (auto* ok = _okButton.Get()) Helper::SafeSetActive(&ok->GetObject(), false);
    for (std::size_t i = 0; i < _selectPerkCells.size(); ++i) {
        auto* cell = _selectPerkCells[i].Get();
        if (cell == nullptr) continue;
        // With 4 cells and 3 perks, cells 0 to 2 are shown and cell 3 is hidden.
        Helper::SafeSetActive(&cell->GetObject(), i < perkConfigs.size());
        if (i >= perkConfigs.size()) continue;
        cell->SetContent(perkConfigs[i], [this](UISelectPerkCell& clicked) { OnCellClicked(clicked); });
        cell->SetActiveSelectView(false);
    }
}

void UISelectPerksContent::OnCellClicked(UISelectPerkCell& cell) {
    // Once OK has been pressed the choice is fixed, even if the cells can still be clicked while
    // the window closes.
    if (_confirmed) return;
    _selectedPerkConfig = cell.PerkConfig();
    if (auto* ok = _okButton.Get()) Helper::SafeSetActive(&ok->GetObject(), true);
    // A perk offered in two cells marks both.
    for (const auto& handle : _selectPerkCells) {
        // Running over the whole row also clears the mark of the previous choice.
        if (auto* each = handle.Get()) each->SetActiveSelectView(each->PerkConfig() == _selectedPerkConfig);
    }
}

void UISelectPerksContent::OnOk() {
    if (!_selectedPerkConfig || _confirmed) return;
    // Set before the perk is added and the callback runs, so a press arriving during either cannot
    // give the perk twice.
    _confirmed = true;
    if (_perkService == nullptr) {
        engine::core::Log::Error("UISelectPerksContent: no PerkService; the chosen perk is not given");
    } else if (!::Common::Ecs::EcsFactory::IsValid(_entity)) {
        // The character can disappear while the window is open. The perk is then dropped, but the
        // callback below still runs, so the window can close.
        engine::core::Log::Warning("UISelectPerksContent: the character is gone; the chosen perk is not given");
    } else {
        _perkService->AddPerks({_selectedPerkConfig}, _entity, true);
    }
    // Copied: the callback may hide the window that holds this panel.
    const auto callback = _onOkButtonClicked;
    if (callback) callback();
}

} // namespace Core::PlayerLevels
